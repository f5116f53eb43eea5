// `tasvorin --lsp` as an editor meets it: the real program in a child
// process, spoken to in framed JSON-RPC messages over its standard streams.
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <optional>

namespace {

// Error codes the tests look for in an answer's error.code. The parse error, unknown method and
// invalid params codes are JSON-RPC's own; LSP adds the others.
constexpr int kParseError = -32700;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kServerNotInitialized = -32002;
// For a request that is well formed but cannot be carried out, as when the edit command finds no
// display to open a window on.
constexpr int kRequestFailed = -32803;
// Only a server that hangs comes near it.
constexpr int kPatience = 60000;

// No such file has to exist, since the text travels in didOpen. The .bas ending matters: it makes
// the server read the text as VB6 / VBA even though open() gives the language as "vb", which by
// itself means VB.NET.
const QString kUri = QStringLiteral("file:///project/Module1.bas");

// The length counts the bytes of the body, not its characters, so the body must already be
// encoded. A body of 52 bytes gives "Content-Length: 52", an empty line and then the 52 bytes,
// with nothing after them.
QByteArray Framed(const QByteArray &body)
{
    return "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

QByteArray Json(const QJsonObject &message)
{
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

// Both numbers count from zero, and character counts UTF-16 units, the encoding the server names
// in its capabilities.
QJsonObject Position(int line, int character)
{
    return {{"line", line}, {"character", character}};
}

// A range within one line, its end exclusive: Range(0, 24, 27) covers the characters 24, 25 and
// 26. With from equal to to it is a bare cursor, or the place of an insertion.
QJsonObject Range(int line, int from, int to)
{
    return {{"start", Position(line, from)}, {"end", Position(line, to)}};
}

// Plays the editor's side of a session with one server process. Whatever is sent goes through
// write(), and whatever is received goes through next(), which cuts the server's output into
// messages. await() sits on top of next() and puts messages nobody has asked for yet into m_kept,
// so answers and notifications may come in either order. Call initialize() before the other
// requests, and end with finish(), or with finishSeeing() or an "exit" notification followed by
// ended(), to check the exit status.
class Client
{
public:
    explicit Client(
        const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment())
    {
        // The environment is read when the process starts, so it has to be set before start().
        m_server.setProcessEnvironment(environment);
        // TASVORIN_EXE comes from the build and must be a string literal, as QStringLiteral takes
        // nothing else.
        m_server.start(QStringLiteral(TASVORIN_EXE), {QStringLiteral("--lsp")});
        QVERIFY(m_server.waitForStarted());
    }

    // A check that fails returns from the test before finish() is reached, so the server may still
    // be running here. It is killed instead of being asked to exit, because a server that hangs
    // would not listen.
    ~Client()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.kill();
            m_server.waitForFinished();
        }
    }

    QProcess &process() { return m_server; }

    // Sends bytes as they are, unframed, so that tests can split a message or send a broken one.
    // No event loop runs during a test, so the wait is what gets the bytes out to the server.
    void write(const QByteArray &bytes)
    {
        m_server.write(bytes);
        m_server.waitForBytesWritten();
    }

    void send(const QJsonObject &message) { write(Framed(Json(message))); }

    // Without an id the message is a notification, and the server must not answer it.
    void notify(const QString &method, const QJsonObject &params)
    {
        send({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
    }

    // Returns without waiting, so that a test can do something else before it fetches the answer
    // with answerTo(). The ids count up from 1; messages written by hand in the tests use numbers
    // well apart from those the client has reached by then.
    int ask(const QString &method, const QJsonObject &params)
    {
        const int id = m_nextId++;
        send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
        return id;
    }

    // The next message of the server; none when it ended first.
    std::optional<QJsonObject> next()
    {
        // The buffer is tried before anything is read, since one read may bring several messages,
        // or the end of one and the start of the next. Only when it holds no whole message does
        // the loop wait for more.
        for (;;) {
            const qsizetype end = m_buffer.indexOf("\r\n\r\n");
            if (end >= 0) {
                const QByteArray header = m_buffer.left(end);
                // Takes the header to be a single Content-Length field: whatever follows the first
                // colon is read as the number.
                const qsizetype colon = header.indexOf(':');
                const qsizetype length = header.mid(colon + 1).trimmed().toLongLong();
                // The 4 is the empty line after the header. For "Content-Length: 52" the header
                // ends at 18, so the message is whole once 18 + 4 + 52 = 74 bytes are there; until
                // then it stays in the buffer untouched.
                if (m_buffer.size() >= end + 4 + length) {
                    const QByteArray body = m_buffer.mid(end + 4, length);
                    m_buffer.remove(0, end + 4 + length);
                    return QJsonDocument::fromJson(body).object();
                }
            }
            // An earlier wait, such as the one in write(), may already have taken in output that
            // this wait does not report. So a failed wait counts as the end only when no bytes are
            // left to read either. A server that has ended and one that stays silent for kPatience
            // both come out as no message.
            if (!m_server.waitForReadyRead(kPatience) && m_server.bytesAvailable() == 0)
                return std::nullopt;
            m_buffer += m_server.readAllStandardOutput();
        }
    }

    // The next message with this method, or the answer to this id; others
    // are kept for later.
    QJsonObject await(const std::function<bool(const QJsonObject &)> &wanted)
    {
        // Kept messages go first, in the order they came, so an older message is found before a
        // newer one of the same kind. A match is taken out of the list and is therefore handed
        // over only once.
        for (qsizetype i = 0; i < m_kept.size(); ++i) {
            if (wanted(m_kept[i]))
                return m_kept.takeAt(i);
        }
        while (const std::optional<QJsonObject> message = next()) {
            if (wanted(*message))
                return *message;
            m_kept << *message;
        }
        // An empty object stands for "it never came". Reading fields of it gives undefined values,
        // so the caller's own comparison fails and nothing crashes.
        return {};
    }

    // The server sends requests of its own, such as workspace/applyEdit, and their ids are
    // numbered apart from the client's, so equal ids alone prove nothing. A message with a method
    // is therefore not an answer. An id that is missing or a string reads as -1, which ask() never
    // hands out.
    QJsonObject answerTo(int id)
    {
        return await([id](const QJsonObject &m) {
            return !m.contains("method") && m.value("id").toInt(-1) == id;
        });
    }

    // Compares the method alone, so it finds the server's requests too; the edit tests use it to
    // fetch workspace/applyEdit together with its id.
    QJsonObject notification(const QString &method)
    {
        return await([&](const QJsonObject &m) { return m.value("method").toString() == method; });
    }

    // When the server answers with an error there is no result, and the value is undefined, not
    // null. A comparison with QJsonValue::Null therefore passes only for a real null result.
    QJsonValue request(const QString &method, const QJsonObject &params)
    {
        return answerTo(ask(method, params)).value("result");
    }

    // "initialized" may be sent only once the answer to "initialize" is in, which request() waits
    // for. The options carry the server's own settings, such as notes; the capabilities tell what
    // the client can show, such as plain text hovers.
    QJsonObject initialize(const QJsonObject &options = {}, const QJsonObject &capabilities = {})
    {
        const QJsonObject result = request("initialize", {{"processId", QJsonValue::Null},
                                                          {"rootUri", QJsonValue::Null},
                                                          {"capabilities", capabilities},
                                                          {"initializationOptions", options}})
                                       .toObject();
        notify("initialized", {});
        return result;
    }

    // The diagnostics published for uri next.
    QJsonArray open(const QString &text, const QString &uri = kUri,
                    const QString &language = QStringLiteral("vb"))
    {
        // The document opens as version 1, so the tests number their changes from 2.
        notify("textDocument/didOpen",
               {{"textDocument",
                 QJsonObject{
                     {"uri", uri}, {"languageId", language}, {"version", 1}, {"text", text}}}});
        return published(uri);
    }

    // Takes the oldest publication for uri that has not been taken yet. Each open or change must
    // therefore fetch exactly one, as open() and change() do; otherwise a later call would get the
    // diagnostics of an earlier text. An empty array means that nothing was found, or that the
    // server ended first.
    QJsonArray published(const QString &uri = kUri)
    {
        return await([&](const QJsonObject &m) {
                   return m.value("method") == "textDocument/publishDiagnostics" &&
                          m.value("params")["uri"] == uri;
               })
            .value("params")["diagnostics"]
            .toArray();
    }

    // The changes are made in the order given, each on the text the one before it left. A change
    // without a range replaces the whole text. Waiting for the publication also makes sure the
    // server has dealt with the change before the test goes on.
    QJsonArray change(int version, const QJsonArray &changes, const QString &uri = kUri)
    {
        notify("textDocument/didChange",
               {{"textDocument", QJsonObject{{"uri", uri}, {"version", version}}},
                {"contentChanges", changes}});
        return published(uri);
    }

    // A null result, given where there is no call, turns into an empty object here. Tests that
    // have to tell null from an error use request() directly.
    QJsonObject hover(int line, int character, const QString &uri = kUri)
    {
        return request("textDocument/hover", {{"textDocument", QJsonObject{{"uri", uri}}},
                                              {"position", Position(line, character)}})
            .toObject();
    }

    // Asks about the document at kUri. The argument shown stands for the diagnostics an editor
    // already displays and sends back with its request.
    QJsonArray actions(const QJsonObject &range, const QJsonArray &only = {},
                       const QJsonArray &shown = {})
    {
        QJsonObject context{{"diagnostics", shown}};
        // Leaving the filter out asks for every kind of action, so an empty list is not sent.
        if (!only.isEmpty())
            context.insert("only", only);
        return request("textDocument/codeAction", {{"textDocument", QJsonObject{{"uri", kUri}}},
                                                   {"range", range},
                                                   {"context", context}})
            .toArray();
    }

    // Ends the server as an editor does; its exit status.
    int finish(bool shutDown = true)
    {
        // Whether a shutdown came before the exit decides the status: 0 after one, 1 without, as
        // the exitStatus rows check.
        if (shutDown)
            request("shutdown", {});
        notify("exit", {});
        return ended();
    }

    // The methods of everything the server sent besides answers, up to its
    // end after a shutdown.
    QStringList finishSeeing()
    {
        // While this waits for its answer, await() keeps everything else that arrives, so messages
        // sent before the shutdown are counted as well.
        request("shutdown", {});
        notify("exit", {});
        // Reads until the output closes, so that a message sent late is not missed. That makes it
        // possible to check that something was not sent. Messages a test has already taken are not
        // in the list.
        while (const std::optional<QJsonObject> message = next())
            m_kept << *message;
        QStringList methods;
        for (const QJsonObject &message : std::as_const(m_kept))
            methods << message.value("method").toString();
        // Answers have no method and leave empty strings behind, which are dropped here.
        methods.removeAll(QString());
        return methods;
    }

    // Closing the input comes first, because a server that was not told to exit ends when its
    // input does. The result is -1 for a server that does not end in time and -2 for one that
    // crashed; neither can be mistaken for the statuses 0 and 1 the tests expect.
    int ended()
    {
        m_server.closeWriteChannel();
        // The state is asked first because waitForFinished() also returns false for a process that
        // has already ended, which would look like a hang.
        if (m_server.state() != QProcess::NotRunning && !m_server.waitForFinished(kPatience))
            return -1;
        return m_server.exitStatus() == QProcess::NormalExit ? m_server.exitCode() : -2;
    }

private:
    QProcess m_server;
    // Output read but not yet handed out as a message; it may end in the middle of one.
    QByteArray m_buffer;
    // Messages that came while another was awaited, oldest first.
    QList<QJsonObject> m_kept;
    int m_nextId = 1;
};

// The text with a WorkspaceEdit's edits of one document made, as a client
// makes them: from the last to the first.
QString Applied(QString text, const QJsonObject &edit, const QString &uri = kUri)
{
    QList<int> lineStarts{0};
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '\n')
            lineStarts << int(i + 1);
    }
    const auto offset = [&](const QJsonValue &position) {
        // Nothing is clamped here: the line must exist in the text, so an edit placed outside it
        // is not quietly moved to fit.
        return lineStarts[position["line"].toInt()] + position["character"].toInt();
    };
    QJsonArray edits = edit["changes"][uri].toArray();
    QList<QJsonObject> sorted;
    for (const QJsonValue &one : edits)
        sorted << one.toObject();
    // The offsets are those of the text before any edit. Working from the end backwards keeps them
    // right, since a replacement moves only what comes after it.
    std::sort(sorted.begin(), sorted.end(), [&](const QJsonObject &a, const QJsonObject &b) {
        return offset(a["range"]["start"]) > offset(b["range"]["start"]);
    });
    for (const QJsonObject &one : sorted) {
        const int begin = offset(one["range"]["start"]);
        text.replace(begin, offset(one["range"]["end"]) - begin, one["newText"].toString());
    }
    return text;
}

// Gives the first action with this title, or an empty object when there is none, which the tests
// check with isEmpty().
QJsonObject Titled(const QJsonArray &actions, const QString &title)
{
    for (const QJsonValue &action : actions) {
        if (action["title"].toString() == title)
            return action.toObject();
    }
    return {};
}

// Keeps the order the server gave, so a comparison with a list checks the order as well. It also
// makes a failed check say which actions were offered instead.
QStringList Titles(const QJsonArray &actions)
{
    QStringList titles;
    for (const QJsonValue &action : actions)
        titles << action["title"].toString();
    return titles;
}

} // namespace

// Checks the language server from the outside, with a fresh server process for each test and each
// row of data, so no state passes from one to the next. Qt Test runs the slots in the order they
// are declared; a slot ending in _data fills a table, and the slot it is named after runs once per
// row, fetching the columns by name. Most tests open a text, ask about a place in it and end by
// checking that the server exits with 0.
class TestLsp : public QObject
{
    Q_OBJECT

private slots:
    void framing_data();
    void framing();
    void capabilities();
    void diagnostics();
    void fixClears();
    void notes();
    void quickfixes_data();
    void quickfixes();
    void quickfixAtCursor_data();
    void quickfixAtCursor();
    void hover_data();
    void hover();
    void plainHover();
    void hoverOutsideCalls();
    void hoverInEachProcedure();
    void utf16Positions();
    void dialect_data();
    void dialect();
    void incrementalChanges_data();
    void incrementalChanges();
    void rewrites_data();
    void rewrites();
    void onlyKinds();
    void editAction();
    void hygiene_data();
    void hygiene();
    void exitStatus_data();
    void exitStatus();
    void largeInput_data();
    void largeInput();
    void editWithoutDisplay();
    void editReturns_data();
    void editReturns();
    void editAfterChange();
    void editRefused_data();
    void editRefused();
};

// However the bytes come, each message is read once and answered.
void TestLsp::framing_data()
{
    // Each row is a list of writes that together carry one hover request with the id 7. The client
    // has used only id 1 by the time they are sent, so the answer to 7 can be to nothing else.
    QTest::addColumn<QList<QByteArray>>("writes");
    const QByteArray hover =
        Json({{"jsonrpc", "2.0"},
              {"id", 7},
              {"method", "textDocument/hover"},
              {"params", QJsonObject{{"textDocument", QJsonObject{{"uri", kUri}}},
                                     {"position", Position(0, 0)}}}});
    const QByteArray framed = Framed(hover);
    QList<QByteArray> bytes;
    // Client::write() waits after each piece, so this row sends the message in as many writes as
    // it has bytes.
    for (const char c : framed)
        bytes << QByteArray(1, c);
    QTest::newRow("one write") << QList<QByteArray>{framed};
    QTest::newRow("a byte at a time") << bytes;
    // Nine bytes are "Content-L", so the cut falls inside the name of the field.
    QTest::newRow("split in the header") << QList<QByteArray>{framed.left(9), framed.mid(9)};
    QTest::newRow("with a content type") << QList<QByteArray>{
        "Content-Length: " + QByteArray::number(hover.size()) +
        "\r\nContent-Type: application/vscode-jsonrpc; charset=utf-8\r\n\r\n" + hover};
    // Also leaves out the space after the colon.
    QTest::newRow("header in lower case") << QList<QByteArray>{
        "content-length:" + QByteArray::number(hover.size()) + "\r\n\r\n" + hover};
    // The notification and the request arrive in one write: the first must be passed over without
    // an answer, and the second still be found behind it.
    QTest::newRow("after an unknown notification") << QList<QByteArray>{
        Framed(Json({{"jsonrpc", "2.0"}, {"method", "$/somethingNew"}})) + framed};
}

void TestLsp::framing()
{
    QFETCH(QList<QByteArray>, writes);
    Client client;
    client.initialize();
    for (const QByteArray &bytes : writes)
        client.write(bytes);
    const QJsonObject answer = client.answerTo(7);
    QCOMPARE(answer.value("jsonrpc"), "2.0");
    // Reading a missing result gives an undefined value, so this tells an answer with a null
    // result from an error. Null is right because no document is open.
    QVERIFY(answer.contains("result"));
    QCOMPARE(answer.value("result"), QJsonValue::Null);
    QCOMPARE(client.finish(), 0);
}

void TestLsp::capabilities()
{
    Client client;
    const QJsonObject result = client.initialize();
    const QJsonObject capabilities = result["capabilities"].toObject();
    QCOMPARE(capabilities["positionEncoding"], "utf-16");
    QCOMPARE(capabilities["textDocumentSync"]["openClose"], true);
    // In LSP, 2 means incremental sync: the client sends the changed ranges and not the whole text
    // every time.
    QCOMPARE(capabilities["textDocumentSync"]["change"], 2);
    QCOMPARE(capabilities["hoverProvider"], true);
    const QJsonArray kinds = capabilities["codeActionProvider"]["codeActionKinds"].toArray();
    QVERIFY(kinds.contains("quickfix"));
    QVERIFY(kinds.contains("refactor.rewrite"));
    QCOMPARE(capabilities["executeCommandProvider"]["commands"], QJsonArray{"tasvorin.edit"});
    QCOMPARE(result["serverInfo"]["name"], "tasvorin");
    QCOMPARE(client.finish(), 0);
}

// Each finding of --check on the same file, as a diagnostic on its place.
void TestLsp::diagnostics()
{
    // Each call breaks at least one rule. The prompt of 1100 characters makes both the prompt and
    // its line too long, and the last statement has 26 line continuations: one on its first line
    // and 25 from the repeated part.
    const QString text =
        QStringLiteral("Sub A()\r\n"
                       "  x = MsgBox(\"a\", vbYesNo And vbQuestion)\r\n"
                       "  x = MsgBox(\"a\", vbYesNo + vbDefaultButton3)\r\n"
                       "  x = MsgBox(\"a\", vbYesNoo + vbQuestion)\r\n"
                       "  x = MsgBox(\"a\", vbYesNo + vbOKCancel)\r\n"
                       "  MsgBox (\"a\", vbYesNo)\r\n"
                       "  MsgBox \"a\", , , \"h.hlp\"\r\n"
                       "  If MsgBox(\"a\", vbYesNo) = vbCancel Then Exit Sub\r\n") +
        "  MsgBox \"" + QString(1100, 'a') + "\"\r\n" + "  MsgBox \"a\" & _\r\n" +
        QStringLiteral("    \"b\" & _\r\n").repeated(25) + "    \"c\"\r\nEnd Sub\r\n";
    QTemporaryDir dir;
    // Opened without text mode so that the "\r\n" line ends reach the disk unchanged, and both
    // readings see the same text.
    QFile file(dir.filePath("Module1.bas"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
    file.close();
    QProcess check;
    check.start(TASVORIN_EXE, {"--check", "--format=json", file.fileName()});
    QVERIFY(check.waitForFinished(kPatience));
    QJsonArray expected;
    // The checker writes one JSON object per line. The empty piece after the last line end parses
    // to nothing and adds no findings.
    for (const QByteArray &line : check.readAllStandardOutput().split('\n')) {
        for (const QJsonValue &f : QJsonDocument::fromJson(line).object()["findings"].toArray())
            expected << QJsonObject{
                {"range",
                 QJsonObject{
                     {"start", Position(f["line"].toInt() - 1, f["column"].toInt() - 1)},
                     {"end", Position(f["endLine"].toInt() - 1, f["endColumn"].toInt() - 1)}}},
                {"severity", 2},
                {"source", "tasvorin"},
                {"code", f["rule"]},
                {"message", f["message"]}};
    }
    // Without this the comparison below would also pass if both sides found nothing. Every rule
    // the text was written to break has to be among the findings.
    QStringList rules;
    for (const QJsonValue &f : std::as_const(expected))
        rules << f["code"].toString();
    for (const char *rule : {"and-flags", "default-button", "unknown-constant", "flag-clash",
                             "parenthesized-arguments", "help-pair", "unreachable-answer",
                             "prompt-length", "line-length", "continuations"})
        QVERIFY2(rules.contains(rule), qPrintable(rules.join(", ")));
    Client client;
    client.initialize();
    // Opened under the address of the very file that was checked, so both readings go by the same
    // file name. Arrays compare in order, so the diagnostics must also come in the order of the
    // findings.
    QCOMPARE(client.open(text, QUrl::fromLocalFile(file.fileName()).toString()), expected);
    QCOMPARE(client.finish(), 0);
}

// A change that puts one line right takes its diagnostic away; the others
// stay where they are.
void TestLsp::fixClears()
{
    Client client;
    client.initialize();
    const QJsonArray before = client.open("x = MsgBox(\"a\", vbYesNo And vbQuestion)\n"
                                          "y = MsgBox(\"b\", vbOKOnly And vbCritical)\n");
    QCOMPARE(before.size(), 2);
    // In the first line "And" takes up the characters 24 to 26. Replacing it with "+" makes that
    // line right; the second line does not move, so its diagnostic must be the same as before,
    // place included.
    const QJsonArray after =
        client.change(2, {QJsonObject{{"range", Range(0, 24, 27)}, {"text", "+"}}});
    QCOMPARE(after, QJsonArray{before[1]});
    // The "+" now fills character 24 alone. Putting "And" back restores the first text, so the
    // first diagnostics must return unchanged.
    const QJsonArray again =
        client.change(3, {QJsonObject{{"range", Range(0, 24, 25)}, {"text", "And"}}});
    QCOMPARE(again, before);
    QCOMPARE(client.finish(), 0);
}

// Unreadable calls are told only to a client that asks for notes.
void TestLsp::notes()
{
    // The first call can be read; the second is never closed, so it can't be.
    const QString text = QStringLiteral("x = MsgBox(\"Hi\", 4)\ny = MsgBox(\"a\",\n");
    for (const bool asked : {false, true}) {
        Client client;
        client.initialize(asked ? QJsonObject{{"notes", true}} : QJsonObject{});
        const QJsonArray diagnostics = client.open(text);
        QJsonArray unreadable;
        for (const QJsonValue &d : diagnostics) {
            if (d["code"] == "unreadable")
                unreadable << d;
        }
        QCOMPARE(unreadable.size(), asked ? 1 : 0);
        if (asked) {
            // In LSP, 3 is the severity of an information, below the warnings given for findings.
            QCOMPARE(unreadable.at(0)["severity"], 3);
            QCOMPARE(unreadable.at(0)["source"], "tasvorin");
            QCOMPARE(unreadable.at(0)["range"]["start"]["line"], 1);
            QVERIFY(!unreadable.at(0)["message"].toString().isEmpty());
        }
        QCOMPARE(client.finish(), 0);
    }
}

void TestLsp::quickfixes_data()
{
    // Each row is one line with a fault, the rule that must report it, and the line after its
    // quickfix.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("fixed"); // empty: no quickfix
    QTest::newRow("And joins flags") << "x = MsgBox(\"a\", vbYesNo And vbQuestion)"
                                     << "and-flags"
                                     << "x = MsgBox(\"a\", vbYesNo + vbQuestion)";
    // Yes and No are two buttons, so a third cannot be the default; the fix falls back to the last
    // one there is.
    QTest::newRow("a default the set does not show")
        << "x = MsgBox(\"a\", vbYesNo + vbQuestion + vbDefaultButton3)"
        << "default-button"
        << "x = MsgBox(\"a\", vbYesNo + vbQuestion + vbDefaultButton2)";
    // OK alone would be one button, but Help adds a second, so the default goes from the fourth to
    // the second and not to the first.
    QTest::newRow("the Help button counts")
        << "x = MsgBox(\"a\", vbOKOnly + vbMsgBoxHelpButton + vbDefaultButton4)"
        << "default-button"
        << "x = MsgBox(\"a\", vbOKOnly + vbMsgBoxHelpButton + vbDefaultButton2)";
    QTest::newRow("a misspelt style constant") << "x = MsgBox(\"a\", vbYesNoo + vbQuestion)"
                                               << "unknown-constant"
                                               << "x = MsgBox(\"a\", vbYesNo + vbQuestion)";
    QTest::newRow("a misspelt answer") << "If MsgBox(\"a\", vbYesNo) = vbYess Then Exit Sub"
                                       << "unknown-constant"
                                       << "If MsgBox(\"a\", vbYesNo) = vbYes Then Exit Sub";
    QTest::newRow("a statement in parentheses") << "MsgBox (\"a\", vbYesNo) ' ask"
                                                << "parenthesized-arguments"
                                                << "MsgBox \"a\", vbYesNo ' ask";
    QTest::newRow("the same icon twice") << "x = MsgBox(\"a\", vbYesNo + vbQuestion + vbQuestion)"
                                         << "flag-clash"
                                         << "x = MsgBox(\"a\", vbYesNo + vbQuestion)";
    // Either button set could be the one that is meant, so the fault is reported and no choice is
    // made for the user.
    QTest::newRow("two button sets: which is meant is not plain")
        << "x = MsgBox(\"a\", vbYesNo + vbOKCancel)"
        << "flag-clash"
        << "";
    QTest::newRow("a help file alone") << "MsgBox \"a\", , , \"h.hlp\""
                                       << "help-pair"
                                       << "";
}

void TestLsp::quickfixes()
{
    QFETCH(QString, line);
    QFETCH(QString, rule);
    QFETCH(QString, fixed);
    Client client;
    client.initialize();
    const QString text = "Sub A()\n" + line + "\nEnd Sub\n";
    const QJsonArray diagnostics = client.open(text);
    QJsonObject diagnostic;
    // The line may have findings of other rules as well, so the one the row is about is picked out
    // by its code.
    for (const QJsonValue &d : diagnostics) {
        if (d["code"] == rule)
            diagnostic = d.toObject();
    }
    QVERIFY2(!diagnostic.isEmpty(), qPrintable(QJsonDocument(diagnostics).toJson()));
    QJsonArray fixes;
    for (const QJsonValue &action :
         client.actions(diagnostic["range"].toObject(), QJsonArray{"quickfix"})) {
        // An action names the diagnostics it fixes. Counting only those that name this one leaves
        // out fixes for other faults in the same place.
        if (action["diagnostics"].toArray().contains(diagnostic))
            fixes << action;
    }
    if (fixed.isEmpty()) {
        QCOMPARE(fixes.size(), 0);
    } else {
        QCOMPARE(fixes.size(), 1);
        QCOMPARE(fixes.at(0)["kind"], "quickfix");
        QCOMPARE(Applied(text, fixes.at(0)["edit"].toObject()),
                 "Sub A()\n" + fixed + "\nEnd Sub\n");
        // Fixed, the line has no finding of that rule left.
        const QJsonArray left =
            client.change(2, {QJsonObject{{"text", "Sub A()\n" + fixed + "\nEnd Sub\n"}}});
        // Findings of other rules may remain; only the rule that was fixed must be gone.
        for (const QJsonValue &d : left)
            QVERIFY2(d["code"] != rule, qPrintable(d["message"].toString()));
    }
    QCOMPARE(client.finish(), 0);
}

// Editors ask where the cursor is, seldom on the very part marked; some send
// back the diagnostics they show on the line.
void TestLsp::quickfixAtCursor_data()
{
    // The range is where the editor asks, shown is whether it sends back the diagnostics it
    // displays, and offered is whether the fix must be among the actions.
    QTest::addColumn<QJsonObject>("range");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("offered");
    // In the line the test uses, characters 0 to 3 are the indent, 4 is the variable and 8 to 13
    // are "MsgBox". The marked constant lies further right, so the first rows ask outside it but
    // within the statement.
    QTest::newRow("on the function's name") << Range(1, 10, 10) << false << true;
    QTest::newRow("on the variable") << Range(1, 4, 4) << false << true;
    QTest::newRow("a selection of the line") << Range(1, 0, 20) << false << true;
    // The indent is outside the statement, so this row and the next differ only in whether the
    // diagnostic is sent along, and that alone brings the fix.
    QTest::newRow("in the indent, shown there") << Range(1, 1, 1) << true << true;
    QTest::newRow("in the indent, not shown") << Range(1, 1, 1) << false << false;
    QTest::newRow("on the next line") << Range(2, 5, 5) << false << false;
}

void TestLsp::quickfixAtCursor()
{
    QFETCH(QJsonObject, range);
    QFETCH(bool, shown);
    QFETCH(bool, offered);
    Client client;
    client.initialize();
    // The reader refuses this call, so the fix is all an action can offer.
    const QString text = "Sub A()\n    y = MsgBox(\"a\", vbYesNo + vbDefaultButton3)\n    z = 1\n"
                         "End Sub\n";
    const QJsonArray diagnostics = client.open(text);
    QCOMPARE(diagnostics.size(), 1);
    const QJsonArray actions = client.actions(range, {}, shown ? diagnostics : QJsonArray{});
    const QJsonObject fix = Titled(actions, "Write vbDefaultButton2");
    // The fix must be there exactly when the row says so; the check fails both when it is missing
    // and when it is offered where it should not be.
    QVERIFY2(fix.isEmpty() != offered, qPrintable(Titles(actions).join(", ")));
    if (offered) {
        QCOMPARE(fix["diagnostics"], QJsonValue(diagnostics));
        QCOMPARE(
            Applied(text, fix["edit"].toObject()),
            "Sub A()\n    y = MsgBox(\"a\", vbYesNo + vbDefaultButton2)\n    z = 1\nEnd Sub\n");
    }
    QCOMPARE(client.finish(), 0);
}

void TestLsp::hover_data()
{
    // The test looks for each string of shown somewhere in the hover, so a row lists only the
    // parts it is about. The character is a place in the line, mostly on the function's name.
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("character");
    QTest::addColumn<QStringList>("shown");
    // The style is taken apart into the values of its constants: 4 for Yes and No, 32 for the
    // question icon and 256 for the second button as default, 292 in all.
    QTest::newRow("yes no question, second default")
        << "x = MsgBox(\"Delete \" & vbCrLf & \"the file?\", vbYesNo + vbQuestion + "
           "vbDefaultButton2, \"Files\")"
        << 6
        << QStringList{"**Title:** Files",
                       "**Prompt:** Delete",
                       "the file?",
                       "**Buttons:** Yes, **No** (default)",
                       "**Icon:** Question",
                       "`4 + 32 + 256 = 292`",
                       "**MsgBox** · VB6 / VBA"};
    // A plain number is taken apart the same way: 21 is 5 for Retry and Cancel plus 16 for the
    // critical icon, and what is left over for the default is 0, so the first button has it.
    QTest::newRow("a number, first default")
        << "If MsgBox(\"Retry?\", 21) = vbRetry Then" << 4
        << QStringList{"**Buttons:** **Retry** (default), Cancel", "**Icon:** Critical",
                       "`5 + 16 = 21`"};
    // The parts are listed by size and not as written: the source names the Help button, 16384,
    // before the default, 256. Help counts as the second button and so becomes the default.
    QTest::newRow("the help button counts")
        << "MsgBox \"Read\", vbOKOnly + vbInformation + vbMsgBoxHelpButton + vbDefaultButton2" << 2
        << QStringList{"**Buttons:** OK, **Help** (default)", "**Icon:** Information",
                       "`0 + 64 + 256 + 16384 = 16704`"};
    QTest::newRow("OK alone, no icon")
        << "MsgBox \"Done\"" << 0
        << QStringList{"**Title:** none (the program's name)", "**Buttons:** **OK** (default)",
                       "**Icon:** none", "**Style:** `0`"};
    // Parts of the prompt that are code and not text are shown in braces, as their values are not
    // known.
    QTest::newRow("code in the prompt")
        << "MsgBox \"Delete \" & strName & \"?\", vbExclamation" << 1
        << QStringList{"**Prompt:** Delete `{strName}`?", "**Icon:** Exclamation"};
    // Text from the program must not be taken for Markdown, so characters that mean something
    // there come back with a backslash before them.
    QTest::newRow("markup in a text is only text")
        << "MsgBox \"*not bold* <b>\", , \"a_b\"" << 1
        << QStringList{"**Prompt:** \\*not bold\\* \\<b\\>", "**Title:** a\\_b"};
    QTest::newRow("an input box") << "s = InputBox(\"Name?\", \"Who\", \"Ann\")" << 6
                                  << QStringList{"**InputBox** · VB6 / VBA", "**Title:** Who",
                                                 "**Prompt:** Name?", "**Default:** Ann"};
    QTest::newRow("a style kept as code")
        << "MsgBox \"Hi\", IIf(bAsk, vbYesNo, vbOKOnly)" << 1
        << QStringList{"**Style:** `IIf(bAsk, vbYesNo, vbOKOnly)`"};
    // A call that cannot be read still gets a hover, which says so.
    QTest::newRow("a refused call")
        << "x = MsgBox(\"a\"," << 5 << QStringList{"**Tasvorin cannot read this call:**"};
    QTest::newRow("on the variable")
        << "  answer = MsgBox(\"Hi\")" << 3 << QStringList{"**Prompt:** Hi"};
}

void TestLsp::hover()
{
    QFETCH(QString, line);
    QFETCH(int, character);
    QFETCH(QStringList, shown);
    Client client;
    client.initialize();
    client.open("Sub A()\n" + line + "\nEnd Sub\n");
    const QJsonObject hover = client.hover(1, character);
    QCOMPARE(hover["contents"]["kind"], "markdown");
    const QString value = hover["contents"]["value"].toString();
    for (const QString &part : shown)
        QVERIFY2(value.contains(part), qPrintable(value));
    QCOMPARE(hover["range"]["start"]["line"], 1);
    // Where it was asked is in its range.
    QVERIFY(hover["range"]["start"]["character"].toInt() <= character);
    QVERIFY(character <= hover["range"]["end"]["character"].toInt());
    QCOMPARE(client.finish(), 0);
}

void TestLsp::plainHover()
{
    Client client;
    // This client says that it can show plain text only, so the hover has to come without
    // Markdown.
    client.initialize(
        {}, {{"textDocument",
              QJsonObject{{"hover", QJsonObject{{"contentFormat", QJsonArray{"plaintext"}}}}}}});
    client.open("MsgBox \"Delete \" & strName & \"?\", 292, \"*Files*\"\n");
    const QJsonObject hover = client.hover(0, 1);
    QCOMPARE(hover["contents"]["kind"], "plaintext");
    const QString value = hover["contents"]["value"].toString();
    // "*Files*" keeps its asterisks with no backslashes, since nothing in plain text needs
    // escaping. The same holds for the code in the prompt, which has braces but no backticks.
    QVERIFY2(value.contains("Title: *Files*\n"), qPrintable(value));
    QVERIFY2(value.contains("Prompt: Delete {strName}?\n"), qPrintable(value));
    QVERIFY2(value.contains("Buttons: Yes, No (default)\n"), qPrintable(value));
    QVERIFY2(value.contains("Style: 4 + 32 + 256 = 292"), qPrintable(value));
    QCOMPARE(client.finish(), 0);
}

void TestLsp::hoverOutsideCalls()
{
    Client client;
    client.initialize();
    client.open("Dim x\nx = MsgBox(\"Hi\")\n");
    // Asked through request() so that null can be told from an error: no call at this place, and a
    // document that was never opened, are both ordinary cases with an empty answer.
    QCOMPARE(client.request("textDocument/hover", {{"textDocument", QJsonObject{{"uri", kUri}}},
                                                   {"position", Position(0, 2)}}),
             QJsonValue::Null);
    QCOMPARE(client.request("textDocument/hover",
                            {{"textDocument", QJsonObject{{"uri", "file:///not/open.bas"}}},
                             {"position", Position(0, 2)}}),
             QJsonValue::Null);
    QCOMPARE(client.finish(), 0);
}

// Calls are read a procedure at a time; each is found in its own.
void TestLsp::hoverInEachProcedure()
{
    Client client;
    client.initialize();
    // Calls stand before, between and inside the procedures, each with a title of its own to tell
    // which one was found. The function ends with "end   function ' done", so its end has to be
    // known in lower case, with extra spaces and a comment behind it.
    client.open("MsgBox \"Top\", , \"0\"\n"
                "Sub A()\n  MsgBox \"a\", , \"1\"\nEnd Sub\n"
                "MsgBox \"b\", , \"2\"\n"
                "Function B()\n  MsgBox \"c\", , \"3\"\n  end   function ' done\n"
                "Property Get C()\n  MsgBox \"d\", _\nvbOKOnly, \"4\"\nEnd Property\n");
    const QList<std::pair<int, QString>> titles{{0, "0"}, {2, "1"}, {4, "2"},
                                                {6, "3"}, {9, "4"}, {10, "4"}};
    for (const auto &[line, title] : titles) {
        const QString value = QJsonValue(client.hover(line, 3))["contents"]["value"].toString();
        QVERIFY2(value.contains("**Title:** " + title), qPrintable(value));
    }
    QCOMPARE(client.finish(), 0);
}

// A character outside the basic plane counts two, as UTF-16 counts it.
void TestLsp::utf16Positions()
{
    Client client;
    client.initialize();
    // The emoji takes up the units 5 and 6, which puts "MsgBox" at 14 and the end of the call at
    // 35. Counted as one character, both would be one less.
    client.open(QStringLiteral("s = \"\U0001F600\": x = MsgBox(\"Hi\", vbYesNo)\n"));
    const QJsonObject hover = client.hover(0, 14);
    QCOMPARE(hover["range"]["start"]["character"], 14);
    QCOMPARE(hover["range"]["end"]["character"], 35);
    // An edit inside the call, placed by UTF-16 units, reaches the call.
    client.change(2, {QJsonObject{{"range", Range(0, 22, 22)}, {"text", "H"}}});
    QVERIFY(
        QJsonValue(client.hover(0, 14))["contents"]["value"].toString().contains("**Prompt:** HH"));
    QCOMPARE(client.finish(), 0);
}

void TestLsp::dialect_data()
{
    // Judging by the rows, a known file ending decides the dialect whatever language the editor
    // names, and in either case of letters. The language counts only when the ending says nothing,
    // and VB6 / VBA is left for when neither helps.
    QTest::addColumn<QString>("uri");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dialect");
    QTest::addColumn<QString>("text"); // the call on its second line
    const QString code = "' Module\nMsgBox \"Hi\"\n";
    // A page holds code in its script blocks only.
    const QString page = "<script language=\"VBScript\">\nMsgBox \"Hi\"\n</script>\n";
    // Ending and language disagree here on purpose, so the row shows which of them wins.
    QTest::newRow(".bas") << "file:///p/Module1.bas"
                          << "vbnet"
                          << "VB6 / VBA" << code;
    QTest::newRow(".frm") << "file:///p/Form1.FRM"
                          << "plaintext"
                          << "VB6 / VBA" << code;
    QTest::newRow(".vbs") << "file:///p/run.vbs"
                          << "vb"
                          << "VBScript" << code;
    QTest::newRow(".hta") << "file:///p/app.hta"
                          << "html"
                          << "VBScript" << page;
    QTest::newRow(".wsf") << "file:///p/job.wsf"
                          << "xml"
                          << "VBScript" << page;
    QTest::newRow(".vb") << "file:///p/Form1.vb"
                         << "vba"
                         << "VB.NET" << code;
    QTest::newRow("vbscript") << "untitled:Untitled-1"
                              << "vbscript"
                              << "VBScript" << code;
    // The same language as in the .vbs row above, but with no ending to overrule it.
    QTest::newRow("vb") << "untitled:Untitled-1"
                        << "vb"
                        << "VB.NET" << code;
    QTest::newRow("vba") << "file:///p/sheet.txt"
                         << "vba"
                         << "VB6 / VBA" << code;
    QTest::newRow("unknown language") << "file:///p/notes.txt"
                                      << "markdown"
                                      << "VB6 / VBA" << code;
}

void TestLsp::dialect()
{
    QFETCH(QString, uri);
    QFETCH(QString, language);
    QFETCH(QString, dialect);
    QFETCH(QString, text);
    Client client;
    client.initialize();
    client.open(text, uri, language);
    const QString value = QJsonValue(client.hover(1, 1, uri))["contents"]["value"].toString();
    QVERIFY2(value.contains("**MsgBox** · " + dialect), qPrintable(value));
    QCOMPARE(client.finish(), 0);
}

// Changes as editors send them, one by one or several at once, in ranges or
// whole: what the server then knows is what a fresh open of the same text
// gives.
void TestLsp::incrementalChanges_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QJsonArray>("changes");
    QTest::addColumn<QString>("after");
    const QString text = QStringLiteral("Sub A()\r\n    x = MsgBox(\"One\", vbYesNo)\r\n"
                                        "    y = MsgBox(\"Two\")\r\nEnd Sub\r\n");
    QTest::newRow("type in a text")
        << text << QJsonArray{QJsonObject{{"range", Range(1, 17, 17)}, {"text", "x"}}}
        << text.left(26) + "x" + text.mid(26);
    // Offset 29 is just behind the closing quote, so the call becomes MsgBox("One"x, vbYesNo) and
    // can no longer be read.
    QTest::newRow("break a call") << text
                                  << QJsonArray{QJsonObject{{"range", Range(1, 20, 20)},
                                                            {"text", "x"}}}
                                  << text.left(29) + "x" + text.mid(29);
    // From the start of one line to the start of the next, so the line end goes with the line.
    QTest::newRow("delete a line")
        << text
        << QJsonArray{QJsonObject{
               {"range", QJsonObject{{"start", Position(1, 0)}, {"end", Position(2, 0)}}},
               {"text", ""}}}
        << "Sub A()\r\n    y = MsgBox(\"Two\")\r\nEnd Sub\r\n";
    // The ranges of a later change count in the text the earlier ones left. The lower line is
    // changed first here.
    QTest::newRow("two changes in one")
        << text
        << QJsonArray{QJsonObject{{"range", Range(2, 16, 19)}, {"text", "Three"}},
                      QJsonObject{{"range", Range(1, 16, 19)}, {"text", "1"}}}
        << "Sub A()\r\n    x = MsgBox(\"1\", vbYesNo)\r\n    y = MsgBox(\"Three\")\r\n"
           "End Sub\r\n";
    QTest::newRow("join two lines with a continuation")
        << text << QJsonArray{QJsonObject{{"range", Range(1, 21, 21)}, {"text", " _\r\n"}}}
        << "Sub A()\r\n    x = MsgBox(\"One\", _\r\n vbYesNo)\r\n    y = MsgBox(\"Two\")\r\n"
           "End Sub\r\n";
    QTest::newRow("the whole text")
        << text << QJsonArray{QJsonObject{{"text", "MsgBox \"New\"\n"}}} << "MsgBox \"New\"\n";
    // A position past the last line counts as the end of the text, so the new text is added there.
    QTest::newRow("past the end") << text
                                  << QJsonArray{QJsonObject{{"range", Range(40, 0, 3)},
                                                            {"text", "MsgBox \"Z\""}}}
                                  << text + "MsgBox \"Z\"";
}

void TestLsp::incrementalChanges()
{
    QFETCH(QString, before);
    QFETCH(QJsonArray, changes);
    QFETCH(QString, after);
    // Two servers get to the same text in different ways: one by changes, the other by opening it
    // afresh. The second gives the expected values, so the rows need no diagnostics or hovers
    // written out. Notes are on in both, so that calls that cannot be read are compared as well.
    Client edited;
    edited.initialize({{"notes", true}});
    edited.open(before);
    const QJsonArray diagnostics = edited.change(2, changes);
    Client fresh;
    fresh.initialize({{"notes", true}});
    QCOMPARE(diagnostics, fresh.open(after));
    // Six lines reach past the end of the shorter texts, where both servers must agree as well.
    // The hovers are compared whole, with their ranges, so a position left over from before the
    // change would show.
    for (int line = 0; line < 6; ++line) {
        for (const int character : {0, 8, 15, 21}) {
            const QJsonObject there = edited.hover(line, character);
            QCOMPARE(there, fresh.hover(line, character));
        }
    }
    QCOMPARE(edited.finish(), 0);
    QCOMPARE(fresh.finish(), 0);
}

void TestLsp::rewrites_data()
{
    // Each row has a line, the title of the action to take on it, and the line after its edit.
    // Spaces and comments in the line must come through unchanged.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("rewritten");
    QTest::newRow("to numbers")
        << "x = MsgBox(\"Sure?\", vbYesNo + vbQuestion + vbDefaultButton2, \"Ask\") ' keep"
        << "Use numbers"
        << "x = MsgBox(\"Sure?\", 292, \"Ask\") ' keep";
    QTest::newRow("to named constants")
        << "x = MsgBox(\"Sure?\", 292, \"Ask\") ' keep"
        << "Use named constants"
        << "x = MsgBox(\"Sure?\", vbYesNo + vbQuestion + vbDefaultButton2, \"Ask\") ' keep";
    // The value 16 names no button set, yet the rewrite writes out vbOKOnly, whose value is 0,
    // beside vbCritical.
    QTest::newRow("a statement without parentheses")
        << "MsgBox   \"Stop\" ,  16"
        << "Use named constants"
        << "MsgBox   \"Stop\" ,  vbOKOnly + vbCritical";
    // In Popup the style is the fourth argument, behind the seconds to wait and the title. It is 1
    // + 64 = 65.
    QTest::newRow("a Popup") << "r = oShell.Popup(\"Wait\", 5, \"T\", vbOKCancel + vbInformation)"
                             << "Use numbers"
                             << "r = oShell.Popup(\"Wait\", 5, \"T\", 65)";
    // The names make the line longer than the VB6 editor holds.
    const QString text(990, QLatin1Char('a'));
    // With the number the line has 1016 characters; with the names it would have 1052. So the edit
    // also adds a continuation and an indent in front of the style.
    QTest::newRow("a line made too long")
        << "x = MsgBox(\"" + text + "\", 292, \"Ask\")"
        << "Use named constants"
        << "x = MsgBox(\"" + text + "\", _\n    vbYesNo + vbQuestion + vbDefaultButton2, \"Ask\")";
}

void TestLsp::rewrites()
{
    QFETCH(QString, line);
    QFETCH(QString, title);
    QFETCH(QString, rewritten);
    Client client;
    client.initialize();
    const QString text = "Sub A()\n" + line + "\nEnd Sub\n";
    client.open(text);
    const QJsonArray actions = client.actions(Range(1, 2, 2));
    const QJsonObject action = Titled(actions, title);
    QVERIFY2(!action.isEmpty(), qPrintable(Titles(actions).join(", ")));
    QCOMPARE(action["kind"], "refactor.rewrite");
    QCOMPARE(Applied(text, action["edit"].toObject()), "Sub A()\n" + rewritten + "\nEnd Sub\n");
    // Its edit touches the style alone.
    QCOMPARE(action["edit"]["changes"][kUri].toArray().size(), 1);
    QCOMPARE(client.finish(), 0);
}

void TestLsp::onlyKinds()
{
    Client client;
    client.initialize();
    client.open("x = MsgBox(\"Sure?\", 292)\n");
    // Without a filter both actions come, in this order. Opening the window is not a
    // refactor.rewrite action, so the filter below leaves it out.
    QCOMPARE(Titles(client.actions(Range(0, 1, 1))),
             (QStringList{"Use named constants", "Edit in Tasvorin…"}));
    QCOMPARE(Titles(client.actions(Range(0, 1, 1), {"refactor.rewrite"})),
             QStringList{"Use named constants"});
    QCOMPARE(Titles(client.actions(Range(0, 1, 1), {"quickfix"})), QStringList{});
    QCOMPARE(client.finish(), 0);
}

// Offered on every call read, with where the statement stands.
void TestLsp::editAction()
{
    Client client;
    client.initialize();
    client.open("Dim x\n  x = MsgBox(\"Hi\") ' say it\ny = MsgBox(\"a\",\n");
    const QJsonObject action = Titled(client.actions(Range(1, 5, 5)), "Edit in Tasvorin…");
    QCOMPARE(action["command"]["command"], "tasvorin.edit");
    const QJsonObject where = action["command"]["arguments"][0].toObject();
    QCOMPARE(where["uri"], kUri);
    QCOMPARE(where["version"], 1);
    // From the variable at 2 to just behind the closing parenthesis at 17, so neither the indent
    // nor the comment is part of what is edited.
    QCOMPARE(where["range"], QJsonValue(Range(1, 2, 18)));
    QCOMPARE(Titles(client.actions(Range(0, 0, 0))), QStringList{});
    // The call on this line is never closed, so there is nothing the window could be opened on.
    QCOMPARE(Titles(client.actions(Range(2, 5, 5))), QStringList{});
    QCOMPARE(client.finish(), 0);
}

// What a client gets for what it should not have sent, and that the server
// goes on serving after it.
void TestLsp::hygiene_data()
{
    // What is sent is raw bytes, framed or not, as the row needs. A row that expects no answer has
    // an undefined id, and its code is not looked at.
    QTest::addColumn<QByteArray>("sent");
    QTest::addColumn<QJsonValue>("id"); // of the answer; undefined: none
    QTest::addColumn<int>("code");
    QTest::newRow("unknown request")
        << Framed(R"({"jsonrpc":"2.0","id":41,"method":"textDocument/nothing","params":{}})")
        << QJsonValue(41) << kMethodNotFound;
    QTest::newRow("unknown request with a string id")
        << Framed(R"({"jsonrpc":"2.0","id":"a1","method":"$/nothing"})") << QJsonValue("a1")
        << kMethodNotFound;
    QTest::newRow("unknown notification")
        << Framed(R"({"jsonrpc":"2.0","method":"workspace/didChangeConfiguration","params":{}})")
        << QJsonValue(QJsonValue::Undefined) << 0;
    QTest::newRow("cancelling a request")
        << Framed(R"({"jsonrpc":"2.0","method":"$/cancelRequest","params":{"id":3}})")
        << QJsonValue(QJsonValue::Undefined) << 0;
    // The body cannot be parsed, yet its id must still be found, so that the client learns which
    // of its requests failed.
    QTest::newRow("malformed JSON with an id")
        << Framed(R"({"jsonrpc":"2.0","id":42,"method":"textDocument/hover","params":{)")
        << QJsonValue(42) << kParseError;
    // With no id there is nobody to answer, so the server stays silent and goes on.
    QTest::newRow("malformed JSON without an id")
        << Framed(R"({"jsonrpc":"2.0","method":)") << QJsonValue(QJsonValue::Undefined) << 0;
    QTest::newRow("not an object") << Framed("[1, 2]") << QJsonValue(QJsonValue::Undefined) << 0;
    // With no length there is no telling that a body follows, so the next header must be read
    // straight after the empty line.
    QTest::newRow("a header without a length")
        << QByteArray("Content-Type: text/plain\r\n\r\n") << QJsonValue(QJsonValue::Undefined) << 0;
    QTest::newRow("a length that is no number")
        << QByteArray("Content-Length: many\r\n\r\n") << QJsonValue(QJsonValue::Undefined) << 0;
    QTest::newRow("a command without its arguments")
        << Framed(R"({"jsonrpc":"2.0","id":44,"method":"workspace/executeCommand",)"
                  R"("params":{"command":"tasvorin.edit"}})")
        << QJsonValue(44) << kInvalidParams;
    QTest::newRow("an unknown command")
        << Framed(R"({"jsonrpc":"2.0","id":45,"method":"workspace/executeCommand",)"
                  R"("params":{"command":"rm","arguments":[]}})")
        << QJsonValue(45) << kInvalidParams;
    // The bytes FF and FE occur nowhere in UTF-8. The id stands before them and must still come
    // back in the answer.
    QTest::newRow("a body that is not UTF-8")
        << Framed("{\"jsonrpc\":\"2.0\",\"id\":43,\"method\":\"x\xff\xfe\"}") << QJsonValue(43)
        << kParseError;
}

void TestLsp::hygiene()
{
    QFETCH(QByteArray, sent);
    QFETCH(QJsonValue, id);
    QFETCH(int, code);
    Client client;
    client.initialize();
    client.write(sent);
    // A request after it, answered in turn, shows the server still serving
    // and that the message had no answer but the one expected.
    const int after = client.ask("shutdown", {});
    // Read with next() and not answerTo(), because the order is what counts: the very first
    // message must be the one expected, and anything sent without need would show up here.
    const std::optional<QJsonObject> first = client.next();
    QVERIFY(first);
    if (!id.isUndefined()) {
        QCOMPARE(first->value("id"), id);
        QCOMPARE((*first)["error"]["code"], code);
        QVERIFY(client.answerTo(after).contains("result"));
    } else {
        // No answer to the message itself: the first thing to arrive is already the answer to the
        // shutdown.
        QCOMPARE(first->value("id"), after);
        QCOMPARE(first->value("result"), QJsonValue::Null);
    }
    // The shutdown has been sent already, so only the exit is left; finish() would ask for a
    // second one.
    client.notify("exit", {});
    QCOMPARE(client.ended(), 0);
}

void TestLsp::exitStatus_data()
{
    // The messages are sent in this order, then the input is closed. In the rows without "exit"
    // that closing is what ends the server, and the status again depends on whether a shutdown
    // came before.
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<int>("status");
    QTest::newRow("exit after shutdown") << QStringList{"initialize", "shutdown", "exit"} << 0;
    QTest::newRow("exit without shutdown") << QStringList{"initialize", "exit"} << 1;
    QTest::newRow("exit before initialize") << QStringList{"exit"} << 1;
    QTest::newRow("the input closes") << QStringList{"initialize"} << 1;
    QTest::newRow("the input closes after shutdown") << QStringList{"initialize", "shutdown"} << 0;
}

void TestLsp::exitStatus()
{
    QFETCH(QStringList, sent);
    QFETCH(int, status);
    Client client;
    for (const QString &method : sent) {
        if (method == "initialize")
            client.initialize();
        else if (method == "shutdown")
            QCOMPARE(client.request("shutdown", {}), QJsonValue::Null);
        else
            client.notify(method, {});
    }
    QCOMPARE(client.ended(), status);
}

// Text no editor would send in a VB file still never stops the server.
void TestLsp::largeInput_data()
{
    QTest::addColumn<QString>("text");
    // All of it is ASCII, so the 16 Mi characters are as many bytes when sent, and the server has
    // some hundred thousand calls to read.
    QString module;
    while (module.size() < 16 * 1024 * 1024)
        module += "    x = MsgBox(\"Delete the file?\", vbYesNo + vbQuestion, \"Files\")\r\n";
    QTest::newRow("16 MiB") << module;
    QTest::newRow("a 1 MB line") << "MsgBox \"" + QString(1000 * 1000, 'a') + "\"\n";
    QString binary;
    // The steps of 7919 go through every value from 0 to 0xFFFE in a scattered order, control
    // characters and halves of surrogate pairs among them. The largest product, about 1.58
    // thousand million, still fits an int.
    for (int i = 0; i < 200000; ++i)
        binary += QChar(char16_t((i * 7919) % 0xFFFF));
    QTest::newRow("binary") << binary;
    QTest::newRow("lone surrogates") << QString(10, QChar(0xD800)) + "MsgBox \"\xF0\"";
}

void TestLsp::largeInput()
{
    QFETCH(QString, text);
    Client client;
    client.initialize();
    client.open(text);
    // What this hover says is not checked; it is enough that the server answers and does not stop.
    client.hover(0, 5);
    // Puts a new first line before the text. That the hover then finds it shows that the server
    // still follows changes after such input.
    client.change(2, {QJsonObject{{"range", Range(0, 0, 0)}, {"text", "MsgBox \"A\"\n"}}});
    QVERIFY(
        QJsonValue(client.hover(0, 2))["contents"]["value"].toString().contains("**Prompt:** A"));
    QCOMPARE(client.finish(), 0);
}

void TestLsp::editWithoutDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Both are taken away, since either one alone would tell the server that there is a display.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    Client client(environment);
    client.initialize();
    client.open("MsgBox \"Hi\"\n");
    const QJsonObject action = Titled(client.actions(Range(0, 1, 1)), "Edit in Tasvorin…");
    const QJsonObject answer =
        client.answerTo(client.ask("workspace/executeCommand", action["command"].toObject()));
    QCOMPARE(answer["error"]["code"], kRequestFailed);
    // The user is told as well as the client: besides the error answer comes a message of type 1,
    // which is an error in LSP. await() keeps whichever of the two is not being waited for.
    const QJsonObject message = client.notification("window/showMessage");
    QCOMPARE(message["params"]["type"], 1);
    QVERIFY(message["params"]["message"].toString().contains("display"));
    QCOMPARE(client.finish(), 0);
#else
    QSKIP("only Linux runs without a display");
#endif
}

// A script stands in for the window: what it writes is what Copy would.
void TestLsp::editReturns_data()
{
    // The script gets the statement on its input, and what it writes is the edited statement. When
    // after equals before, the test expects no edit at all.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("after");
    const QString before =
        QStringLiteral("Sub A()\n  x = MsgBox(\"Hi\", , \"Old\") ' say\nEnd Sub\n");
    QTest::newRow("copied") << "sed 's/Old/New/'"
                            << "Sub A()\n  x = MsgBox(\"Hi\", , \"New\") ' say\nEnd Sub\n";
    // The extra line end must not reach the document, or the comment behind the call would move to
    // a line of its own.
    QTest::newRow("copied with a line end")
        << "sed 's/Old/New/'; echo"
        << "Sub A()\n  x = MsgBox(\"Hi\", , \"New\") ' say\nEnd Sub\n";
    // Ends with a failure and writes nothing, as when the window is closed without copying.
    QTest::newRow("left") << "cat >/dev/null; exit 1" << before;
}

void TestLsp::editReturns()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, script);
    QFETCH(QString, after);
    QTemporaryDir dir;
    const QString editor = dir.filePath("editor");
    QFile file(editor);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The script runs in a subshell, so that an "exit 1" in it ends only that part. Its status is
    // kept while the file "done" is made, and then passed on to the server.
    file.write("#!/bin/sh\n(" + script.toUtf8() + ")\nstatus=$?\n: > \"" +
               dir.filePath("done").toUtf8() + "\"\nexit $status\n");
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":lsp-test");
    // Names the program the server runs in place of its own window.
    environment.insert("TASVORIN_LSP_EDITOR", editor);
    Client client(environment);
    client.initialize();
    const QString before =
        QStringLiteral("Sub A()\n  x = MsgBox(\"Hi\", , \"Old\") ' say\nEnd Sub\n");
    client.open(before);
    const QJsonObject action = Titled(client.actions(Range(1, 5, 5)), "Edit in Tasvorin…");
    const QJsonObject answer =
        client.answerTo(client.ask("workspace/executeCommand", action["command"].toObject()));
    // A null result says only that the command was accepted. The edit comes separately, as a
    // request from the server.
    QCOMPARE(answer.value("result"), QJsonValue::Null);
    // The server answers meanwhile.
    QVERIFY(client.hover(1, 5).contains("contents"));
    if (after == before) {
        // Waits until the script is through; otherwise the absence of an edit might only mean that
        // it was still running.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(dir.filePath("done")), kPatience);
        QVERIFY(!client.finishSeeing().contains("workspace/applyEdit"));
        QCOMPARE(client.ended(), 0);
        return;
    }
    const QJsonObject apply = client.notification("workspace/applyEdit");
    // The id shows that this is a request and expects an answer, which is sent below under the
    // same id.
    QVERIFY(apply.contains("id"));
    QCOMPARE(Applied(before, apply["params"]["edit"].toObject()), after);
    client.send(
        {{"jsonrpc", "2.0"}, {"id", apply["id"]}, {"result", QJsonObject{{"applied", true}}}});
    QCOMPARE(client.finish(), 0);
#else
    QSKIP("the stand-in window is a shell script");
#endif
}

// An edit that comes back to a document changed meanwhile is not applied.
void TestLsp::editAfterChange()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString editor = dir.filePath("editor");
    QFile file(editor);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nwhile [ ! -e \"" + dir.filePath("go").toUtf8() +
               "\" ]; do sleep 0.05; done\nsed 's/Old/New/'\n");
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":lsp-test");
    environment.insert("TASVORIN_LSP_EDITOR", editor);
    Client client(environment);
    client.initialize();
    client.open("x = MsgBox(\"Hi\", , \"Old\")\n");
    const QJsonObject action = Titled(client.actions(Range(0, 5, 5)), "Edit in Tasvorin…");
    client.answerTo(client.ask("workspace/executeCommand", action["command"].toObject()));
    // The new line goes below the call and leaves it as it was, yet any change of the document is
    // enough to hold the edit back. change() waits for the diagnostics, so the server knows of the
    // change before the window returns.
    client.change(2, {QJsonObject{{"range", Range(1, 0, 0)}, {"text", "' more\n"}}});
    QFile go(dir.filePath("go"));
    QVERIFY(go.open(QIODevice::WriteOnly));
    go.close();
    const QJsonObject message = client.notification("window/showMessage");
    QVERIFY(message["params"]["message"].toString().contains("changed"));
    QVERIFY(!client.finishSeeing().contains("workspace/applyEdit"));
    QCOMPARE(client.ended(), 0);
#else
    QSKIP("the stand-in window is a shell script");
#endif
}

// A client may refuse the edit (Kate takes one only just after the command;
// a user may say no): the statement is not lost but offered again.
void TestLsp::editRefused_data()
{
    // The client's answer to workspace/applyEdit, without its id, which is known only once the
    // request has come. The reason is what must follow in the message, with its space and
    // parentheses, or nothing when none was given.
    QTest::addColumn<QJsonObject>("answer");
    QTest::addColumn<QString>("reason"); // in the message
    QTest::newRow("not applied") << QJsonObject{{"result", QJsonObject{{"applied", false}}}} << "";
    QTest::newRow("not applied, with a reason")
        << QJsonObject{{"result", QJsonObject{{"applied", false}, {"failureReason", "declined"}}}}
        << " (declined)";
    // An error in place of a result is a refusal as well, and its message serves as the reason.
    QTest::newRow("an error") << QJsonObject{{"error", QJsonObject{{"code", -32603},
                                                                   {"message", "no such view"}}}}
                              << " (no such view)";
}

void TestLsp::editRefused()
{
#ifdef Q_OS_UNIX
    QFETCH(QJsonObject, answer);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString editor = dir.filePath("editor");
    QFile file(editor);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\nsed 's/Old/New/'\n");
    file.close();
    file.setPermissions(file.permissions() | QFile::ExeOwner);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", ":lsp-test");
    environment.insert("TASVORIN_LSP_EDITOR", editor);
    Client client(environment);
    client.initialize();
    const QString before = "Sub A()\n  x = MsgBox(\"Hi\", , \"Old\") ' say\nEnd Sub\n";
    const QString after = "Sub A()\n  x = MsgBox(\"Hi\", , \"New\") ' say\nEnd Sub\n";
    const QString title = "Put back the edit from Tasvorin";
    client.open(before);
    const QJsonObject action = Titled(client.actions(Range(1, 5, 5)), "Edit in Tasvorin…");
    client.answerTo(client.ask("workspace/executeCommand", action["command"].toObject()));
    const QJsonObject apply = client.notification("workspace/applyEdit");
    QJsonObject refusal = answer;
    refusal.insert("jsonrpc", "2.0");
    // The answer must carry the id of the server's request, or the server could not tell what was
    // refused.
    refusal.insert("id", apply["id"]);
    client.send(refusal);
    const QJsonObject shown = client.notification("window/showMessage");
    const QString message = shown["params"]["message"].toString();
    // The full stop directly after the reason makes the row without one check that no empty
    // parentheses appear.
    QVERIFY2(message.contains(QStringLiteral("did not apply the edit from Tasvorin's window") +
                              reason + "."),
             qPrintable(message));
    // The message holds the edited statement itself, so the user can still copy it from there.
    QVERIFY2(message.contains("x = MsgBox(\"Hi\", , \"New\")"), qPrintable(message));
    // Offered on the call, and its edit is the one refused.
    QVERIFY(Titled(client.actions(Range(0, 1, 1)), title).isEmpty());
    const QJsonObject again = Titled(client.actions(Range(1, 20, 20)), title);
    QVERIFY2(!again.isEmpty(), qPrintable(Titles(client.actions(Range(1, 20, 20))).join(", ")));
    // The edit is made on the text as first opened, since the refusal left the document unchanged.
    QCOMPARE(Applied(before, again["edit"].toObject()), after);
    // Once the document changes, the edit is stale.
    client.change(2, {QJsonObject{{"range", Range(3, 0, 0)}, {"text", "' more\n"}}});
    // The change was made on another line and left the call alone, but the kept edit goes with any
    // change of the document.
    QVERIFY(Titled(client.actions(Range(1, 20, 20)), title).isEmpty());
    QCOMPARE(client.finish(), 0);
#else
    QSKIP("the stand-in window is a shell script");
#endif
}

// Runs the tests with no GUI application, so they need no display themselves. The moc file is
// included because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestLsp)
#include "test_lsp.moc"
