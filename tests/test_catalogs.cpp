// The translation catalogs as a translator leaves them: every message done,
// and nothing of the English a program relies on lost on the way.
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

#include <functional>

namespace {

struct Message
{
    QString context;
    QString source;
    QString translation;
    QString type; // "unfinished", "vanished", "obsolete" or empty when done
};

QList<Message> ReadCatalog(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Message> messages;
    Message message;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A message's translation comes after its source.
        if (xml.name() == QLatin1String("name")) {
            message.context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return messages;
}

QStringList Catalogs()
{
    const QDir folder(QStringLiteral(TASVORIN_TRANSLATIONS_DIR));
    QStringList paths;
    for (const QString &name : folder.entryList({QStringLiteral("tasvorin_*.ts")}, QDir::Files))
        paths.append(folder.filePath(name));
    return paths;
}

// %1 to %99, each as often as it stands.
QStringList Placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%[1-9][0-9]?"));
    QStringList found;
    for (const QRegularExpressionMatch &match : placeholder.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

// "&&" is an ampersand; one before anything else marks an access key.
int AccessKeys(const QString &text)
{
    int keys = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            keys += text[i + 1] != u'&';
            ++i;
        }
    }
    return keys;
}

QString TrailingSpaces(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].isSpace())
        --end;
    return text.mid(end);
}

// What the program or the code pane needs to stay as it is in English.
struct Kept
{
    const char *what;
    std::function<QString(const QString &)> part;
};

const QList<Kept> &KeptParts()
{
    static const QList<Kept> parts = {
        {"placeholders", [](const QString &t) { return Placeholders(t).join(u' '); }},
        {"access keys", [](const QString &t) { return QString::number(AccessKeys(t)); }},
        {"line breaks", [](const QString &t) { return QString::number(t.count(u'\n')); }},
        {"trailing spaces", [](const QString &t) { return TrailingSpaces(t); }},
        // A code pane line must stay a Visual Basic comment.
        {"comment mark",
         [](const QString &t) {
             return t.startsWith(QLatin1String("' ")) ? t.left(2) : QString();
         }},
        // A menu item that opens a dialog says so.
        {"ellipsis",
         [](const QString &t) {
             return t.endsWith(QLatin1String("...")) ? t.right(3) : QString();
         }},
    };
    return parts;
}

} // namespace

class TestCatalogs : public QObject
{
    Q_OBJECT

private slots:
    void everyMessageDone_data();
    void everyMessageDone();
    void sameMessagesInEvery();
};

void TestCatalogs::everyMessageDone_data()
{
    QTest::addColumn<QString>("path");
    const QStringList catalogs = Catalogs();
    QVERIFY2(!catalogs.isEmpty(), TASVORIN_TRANSLATIONS_DIR);
    for (const QString &path : catalogs)
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

void TestCatalogs::everyMessageDone()
{
    QFETCH(QString, path);
    QString error;
    const QList<Message> messages = ReadCatalog(path, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QVERIFY(!messages.isEmpty());
    for (const Message &message : messages) {
        const QString where = message.context + QLatin1String(": \"") + message.source + u'"';
        QVERIFY2(message.type.isEmpty(), qPrintable(where + QLatin1String(" is ") + message.type));
        QVERIFY2(!message.translation.trimmed().isEmpty(),
                 qPrintable(where + QLatin1String(" is empty")));
        for (const Kept &kept : KeptParts()) {
            QVERIFY2(kept.part(message.translation) == kept.part(message.source),
                     qPrintable(QStringLiteral("%1 lost its %2: \"%3\"")
                                    .arg(where, QLatin1String(kept.what), message.translation)));
        }
    }
}

// A language missing a message would show it in English.
void TestCatalogs::sameMessagesInEvery()
{
    QSet<QString> first;
    QString firstPath;
    for (const QString &path : Catalogs()) {
        QString error;
        QSet<QString> messages;
        for (const Message &message : ReadCatalog(path, &error))
            messages.insert(message.context + u'\x1f' + message.source);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        if (firstPath.isEmpty()) {
            first = messages;
            firstPath = path;
        }
        QVERIFY2(messages == first,
                 qPrintable(path + QLatin1String(" and ") + firstPath + QLatin1String(" differ")));
    }
}

QTEST_MAIN(TestCatalogs)
#include "test_catalogs.moc"
