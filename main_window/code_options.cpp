#include "code_options.h"

#include "accessibility.h"
#include "app_settings.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QStringList>

#include <cstddef>

namespace tasvorin {
namespace {

template <class Value> struct Choice
{
    Value value;
    const char *name;
    const char *caption;
    const char *key; // as saved; a key this version does not know means the default
};

// The first choice of each list is the default.
constexpr Choice<ResultForm> kResults[] = {
    {ResultForm::Assign, "mnuResultAssign",
     QT_TRANSLATE_NOOP("tasvorin::CodeOptions", "&Assign to Variable"), "assign"},
    {ResultForm::Call, "mnuResultCall",
     QT_TRANSLATE_NOOP("tasvorin::CodeOptions", "&Call Without Result"), "call"},
    {ResultForm::IfThen, "mnuResultIfThen",
     QT_TRANSLATE_NOOP("tasvorin::CodeOptions", "&If ... Then"), "ifThen"},
    {ResultForm::SelectCase, "mnuResultSelectCase",
     QT_TRANSLATE_NOOP("tasvorin::CodeOptions", "&Select Case"), "selectCase"},
};
constexpr Choice<Dialect> kDialects[] = {
    {Dialect::Vb6, "mnuDialectVb6",
     QT_TRANSLATE_NOOP("tasvorin::CodeOptions", "VB&6, VBA and twinBASIC"), "vb6"},
    {Dialect::VBScript, "mnuDialectVBScript",
     QT_TRANSLATE_NOOP("tasvorin::CodeOptions", "VB&Script"), "vbscript"},
    {Dialect::VbNet, "mnuDialectVbNet", QT_TRANSLATE_NOOP("tasvorin::CodeOptions", "VB.&NET"),
     "vbnet"},
};

const QString kNamedConstantsKey = QStringLiteral("code/namedConstants");
const QString kResultKey = QStringLiteral("code/result");
const QString kDialectKey = QStringLiteral("code/dialect");
const QString kAsciiSafeKey = QStringLiteral("code/asciiSafe");
const QString kCodeInTextsKey = QStringLiteral("code/codeInTexts");

QAction *AddCheckable(QMenu *menu, QAction *before, const char *name, const char *caption,
                      bool checked)
{
    auto *item = new QAction(CodeOptions::tr(caption), menu);
    item->setObjectName(QString::fromLatin1(name));
    item->setCheckable(true);
    item->setChecked(checked);
    menu->insertAction(before, item);
    return item;
}

template <class Value, std::size_t N>
QActionGroup *AddChoices(QMenu *menu, QAction *before, const char *name, const char *caption,
                         const Choice<Value> (&choices)[N], const QString &saved)
{
    auto *submenu = new QMenu(CodeOptions::tr(caption), menu);
    submenu->setObjectName(QString::fromLatin1(name));
    menu->insertMenu(before, submenu);
    std::size_t selected = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (saved == QLatin1String(choices[i].key))
            selected = i;
    }
    auto *group = new QActionGroup(submenu);
    for (std::size_t i = 0; i < N; ++i) {
        QAction *item = submenu->addAction(CodeOptions::tr(choices[i].caption));
        item->setObjectName(QString::fromLatin1(choices[i].name));
        item->setCheckable(true);
        item->setData(uint(i));
        group->addAction(item);
        item->setChecked(i == selected);
    }
    return group;
}

// Index of the chosen item in its table.
std::size_t Chosen(const QActionGroup *group)
{
    return group->checkedAction()->data().toUInt();
}

} // namespace

QString DialectName(Dialect dialect)
{
    for (const Choice<Dialect> &choice : kDialects) {
        if (choice.value == dialect)
            return SpokenName(CodeOptions::tr(choice.caption));
    }
    return {};
}

QString DialectNames(const FunctionFacts &facts)
{
    QStringList names;
    for (const Choice<Dialect> &choice : kDialects) {
        if (facts.dialects[std::size_t(choice.value)])
            names << DialectName(choice.value);
    }
    return names.join(CodeOptions::tr(" or "));
}

CodeOptions::CodeOptions(QMenu *menu, QAction *before) : QObject(menu)
{
    const auto settings = AppSettings();
    mnuNamedConstants =
        AddCheckable(menu, before, "mnuNamedConstants", QT_TR_NOOP("&Named Constants"),
                     settings->value(kNamedConstantsKey, false).toBool());
    m_results = AddChoices(menu, before, "mnuResult", QT_TR_NOOP("&Result"), kResults,
                           settings->value(kResultKey).toString());
    m_dialects = AddChoices(menu, before, "mnuDialect", QT_TR_NOOP("&Dialect"), kDialects,
                            settings->value(kDialectKey).toString());
    mnuAsciiSafe = AddCheckable(menu, before, "mnuAsciiSafe", QT_TR_NOOP("ASCII-&Safe Text"),
                                settings->value(kAsciiSafeKey, false).toBool());
    mnuCodeInTexts = AddCheckable(menu, before, "mnuCodeInTexts", QT_TR_NOOP("Code in &Texts {…}"),
                                  settings->value(kCodeInTextsKey, false).toBool());
    // Hidden while nothing follows it.
    menu->insertSeparator(before);

    connect(mnuNamedConstants, &QAction::triggered, this,
            [this](bool checked) { save(kNamedConstantsKey, checked); });
    connect(mnuAsciiSafe, &QAction::triggered, this,
            [this](bool checked) { save(kAsciiSafeKey, checked); });
    connect(mnuCodeInTexts, &QAction::triggered, this,
            [this](bool checked) { save(kCodeInTextsKey, checked); });
    connect(m_results, &QActionGroup::triggered, this, [this] {
        save(kResultKey, QString::fromLatin1(kResults[Chosen(m_results)].key));
        emit formChosen();
    });
    connect(m_dialects, &QActionGroup::triggered, this, [this] {
        save(kDialectKey, QString::fromLatin1(kDialects[Chosen(m_dialects)].key));
        emit formChosen();
    });
}

CodeStyle CodeOptions::style() const
{
    CodeStyle style;
    style.namedConstants = mnuNamedConstants->isChecked();
    style.result = kResults[Chosen(m_results)].value;
    style.dialect = kDialects[Chosen(m_dialects)].value;
    style.asciiSafe = mnuAsciiSafe->isChecked();
    style.codeInTexts = mnuCodeInTexts->isChecked();
    return InWrittenForm(style, m_spelling);
}

void CodeOptions::showDialect(Dialect dialect)
{
    for (QAction *item : m_dialects->actions()) {
        if (kDialects[item->data().toUInt()].value == dialect)
            item->setChecked(true);
    }
}

void CodeOptions::showCodeInTexts()
{
    mnuCodeInTexts->setChecked(true);
}

void CodeOptions::keepSpelling(const WrittenForm &form)
{
    m_spelling = WrittenForm{};
    m_spelling.interpolated = form.interpolated;
    m_spelling.wpfNames = form.wpfNames;
}

void CodeOptions::showWrittenForm(const WrittenForm &form)
{
    if (form.namedConstants)
        mnuNamedConstants->setChecked(*form.namedConstants);
    for (QAction *item : m_results->actions()) {
        if (kResults[item->data().toUInt()].value == form.result)
            item->setChecked(true);
    }
}

void CodeOptions::save(const QString &key, const QVariant &value)
{
    AppSettings()->setValue(key, value);
    emit changed();
}

} // namespace tasvorin
