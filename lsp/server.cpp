#include "server.h"

#include "actions.h"
#include "protocol.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QProcess>
#include <QRegularExpression>

#include <cstdio>

namespace tasvorin::lsp {
namespace {

constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInvalidParams = -32602;
constexpr int kServerNotInitialized = -32002;
constexpr int kRequestFailed = -32803;

constexpr int kMessageError = 1;
constexpr int kMessageWarning = 2;
constexpr char kPutBackTitle[] = "Put back the edit from Tasvorin";

constexpr int kIncrementalSync = 2;

void Log(const QString &message)
{
    std::fputs(("tasvorin --lsp: " + message + QLatin1Char('\n')).toLocal8Bit().constData(),
               stderr);
}

// The id of a message that is no JSON, where its text still shows one.
std::optional<QJsonValue> IdIn(const QByteArray &body)
{
    static const QRegularExpression id(
        QStringLiteral(R"re("id"\s*:\s*(?:(-?\d{1,15})\b|"((?:[^"\\]|\\.){0,200})"))re"));
    const QRegularExpressionMatch match = id.match(QString::fromUtf8(body.left(64 * 1024)));
    if (!match.hasMatch())
        return std::nullopt;
    if (match.capturedLength(1) > 0)
        return QJsonValue(match.captured(1).toDouble());
    return QJsonValue(match.captured(2));
}

bool HasDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// The program that shows the window: this one, unless a test stands a
// script of its own in for it.
QString EditorProgram()
{
    const QString stand = qEnvironmentVariable("TASVORIN_LSP_EDITOR");
    return stand.isEmpty() ? QCoreApplication::applicationFilePath() : stand;
}

Reply Failure(int code, const QString &message)
{
    return {QJsonValue::Null, ResponseError{code, message}};
}

QJsonObject Capabilities()
{
    return {
        {QStringLiteral("positionEncoding"), QStringLiteral("utf-16")},
        {QStringLiteral("textDocumentSync"),
         QJsonObject{{QStringLiteral("openClose"), true},
                     {QStringLiteral("change"), kIncrementalSync}}},
        {QStringLiteral("hoverProvider"), true},
        {QStringLiteral("codeActionProvider"),
         QJsonObject{{QStringLiteral("codeActionKinds"),
                      QJsonArray{QStringLiteral("quickfix"), QStringLiteral("refactor"),
                                 QStringLiteral("refactor.rewrite")}}}},
        {QStringLiteral("executeCommandProvider"),
         QJsonObject{{QStringLiteral("commands"), QJsonArray{QString::fromLatin1(kEditCommand)}}}},
    };
}

// The first format the client prefers that the server writes.
Markup HoverMarkup(const QJsonObject &capabilities)
{
    const QJsonArray formats = capabilities.value(QLatin1StringView("textDocument"))
                                   .toObject()
                                   .value(QLatin1StringView("hover"))
                                   .toObject()
                                   .value(QLatin1StringView("contentFormat"))
                                   .toArray();
    for (const QJsonValue &format : formats) {
        if (format.toString() == QLatin1StringView("markdown"))
            return Markup::Markdown;
        if (format.toString() == QLatin1StringView("plaintext"))
            return Markup::PlainText;
    }
    return Markup::Markdown;
}

QString UriOf(const QJsonObject &params)
{
    return params.value(QLatin1StringView("textDocument"))
        .toObject()
        .value(QLatin1StringView("uri"))
        .toString();
}

// A line break the window ends its code with, where the statement had none.
QString AsTheStatement(QString text, std::u16string_view statement)
{
    const bool ended =
        !statement.empty() && (statement.back() == u'\n' || statement.back() == u'\r');
    if (!ended) {
        while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
            text.chop(1);
    }
    return text;
}

} // namespace

struct Server::RequestRow
{
    QLatin1StringView method;
    Reply (Server::*handle)(const QJsonObject &params);
};

struct Server::NotificationRow
{
    QLatin1StringView method;
    void (Server::*handle)(const QJsonObject &params);
};

constexpr Server::RequestRow Server::kRequests[] = {
    {QLatin1StringView("initialize"), &Server::initialize},
    {QLatin1StringView("shutdown"), &Server::shutdown},
    {QLatin1StringView("textDocument/hover"), &Server::hover},
    {QLatin1StringView("textDocument/codeAction"), &Server::codeAction},
    {QLatin1StringView("workspace/executeCommand"), &Server::executeCommand},
};

// $/cancelRequest and every other notification not here are taken and
// ignored: each request is answered before the next message is read.
constexpr Server::NotificationRow Server::kNotifications[] = {
    {QLatin1StringView("exit"), &Server::exit},
    {QLatin1StringView("textDocument/didOpen"), &Server::didOpen},
    {QLatin1StringView("textDocument/didChange"), &Server::didChange},
    {QLatin1StringView("textDocument/didClose"), &Server::didClose},
};

Server::Server(Send send, QObject *parent) : QObject(parent), m_send(std::move(send)) {}

void Server::receive(const QByteArray &body)
{
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(body, &error);
    if (error.error != QJsonParseError::NoError || !json.isObject()) {
        const QString why = error.error != QJsonParseError::NoError
                                ? QStringLiteral("not JSON: %1").arg(error.errorString())
                                : QStringLiteral("not a JSON object");
        if (const std::optional<QJsonValue> id = IdIn(body))
            answer(*id, Failure(kParseError, why));
        else
            Log(why);
        return;
    }
    const QJsonObject message = json.object();
    const QJsonValue id = message.value(QLatin1StringView("id"));
    const QJsonValue method = message.value(QLatin1StringView("method"));
    const QJsonObject params = message.value(QLatin1StringView("params")).toObject();
    if (method.isString() && id.isUndefined()) {
        notification(method.toString(), params);
    } else if (method.isString() && (id.isDouble() || id.isString())) {
        request(method.toString(), id, params);
    } else if (message.contains(QLatin1StringView("result")) ||
               message.contains(QLatin1StringView("error"))) {
        response(id, message);
    } else {
        answer(id.isDouble() || id.isString() ? id : QJsonValue::Null,
               Failure(kInvalidRequest, QStringLiteral("neither a request nor a notification")));
    }
}

void Server::inputFault(const QString &why)
{
    Log(why);
}

void Server::inputEnded()
{
    emit finished(m_shutdown ? 0 : 1);
}

void Server::request(const QString &method, const QJsonValue &id, const QJsonObject &params)
{
    const bool initializing = method == QLatin1StringView("initialize");
    if (!m_initialized && !initializing) {
        answer(id, Failure(kServerNotInitialized, QStringLiteral("initialize comes first")));
        return;
    }
    if (m_shutdown || (m_initialized && initializing)) {
        answer(id, Failure(kInvalidRequest, m_shutdown ? QStringLiteral("the server is shut down")
                                                       : QStringLiteral("already initialized")));
        return;
    }
    for (const RequestRow &row : kRequests) {
        if (method == row.method) {
            answer(id, (this->*row.handle)(params));
            return;
        }
    }
    answer(id, Failure(kMethodNotFound, QStringLiteral("no method %1").arg(method)));
}

void Server::notification(const QString &method, const QJsonObject &params)
{
    if (!m_initialized && method != QLatin1StringView("exit"))
        return;
    for (const NotificationRow &row : kNotifications) {
        if (method == row.method) {
            (this->*row.handle)(params);
            return;
        }
    }
}

void Server::answer(const QJsonValue &id, const Reply &reply)
{
    QJsonObject message{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                        {QStringLiteral("id"), id}};
    if (reply.error)
        message.insert(QStringLiteral("error"),
                       QJsonObject{{QStringLiteral("code"), reply.error->code},
                                   {QStringLiteral("message"), reply.error->message}});
    else
        message.insert(QStringLiteral("result"), reply.result);
    m_send(QJsonDocument(message).toJson(QJsonDocument::Compact));
}

void Server::notify(const QString &method, const QJsonObject &params)
{
    m_send(QJsonDocument(QJsonObject{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                                     {QStringLiteral("method"), method},
                                     {QStringLiteral("params"), params}})
               .toJson(QJsonDocument::Compact));
}

int Server::ask(const QString &method, const QJsonObject &params)
{
    const int id = m_nextId++;
    m_send(QJsonDocument(QJsonObject{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                                     {QStringLiteral("id"), id},
                                     {QStringLiteral("method"), method},
                                     {QStringLiteral("params"), params}})
               .toJson(QJsonDocument::Compact));
    return id;
}

// Some clients take an edit only just after the command that sends it, and
// a user may decline one: the statement from the window must not be lost.
void Server::response(const QJsonValue &id, const QJsonObject &message)
{
    const QJsonValue error = message.value(QLatin1StringView("error"));
    if (error.isObject())
        Log(QStringLiteral("the client refused a request: %1")
                .arg(QString::fromUtf8(QJsonDocument(message).toJson(QJsonDocument::Compact))));
    const auto asked = m_applying.find(id.toInt(-1));
    if (asked == m_applying.end())
        return;
    auto [uri, returned] = std::move(asked->second);
    m_applying.erase(asked);
    const QJsonObject result = message.value(QLatin1StringView("result")).toObject();
    if (result.value(QLatin1StringView("applied")).toBool())
        return;
    QString why = error.isObject() ? error.toObject().value(QLatin1StringView("message")).toString()
                                   : result.value(QLatin1StringView("failureReason")).toString();
    if (!why.isEmpty())
        why = QStringLiteral(" (%1)").arg(why);
    const QString statement = Q(returned.text);
    const auto open = m_documents.find(uri);
    if (open != m_documents.end() && open->second.document.version() == returned.version)
        open->second.refused = std::move(returned);
    showMessage(kMessageWarning,
                QStringLiteral("The editor did not apply the edit from Tasvorin's window%1. The "
                               "call's code actions offer it again as \"%2\"; the statement is: "
                               "%3")
                    .arg(why, QString::fromLatin1(kPutBackTitle), statement));
}

void Server::showMessage(int type, const QString &message)
{
    notify(QStringLiteral("window/showMessage"),
           {{QStringLiteral("type"), type}, {QStringLiteral("message"), message}});
}

void Server::publish(const QString &uri, Open &open)
{
    QJsonArray diagnostics;
    for (const Finding &finding : open.analysis.findings()) {
        diagnostics.append(DiagnosticJson(open.document, finding));
    }
    notify(QStringLiteral("textDocument/publishDiagnostics"),
           {{QStringLiteral("uri"), uri},
            {QStringLiteral("version"), open.document.version()},
            {QStringLiteral("diagnostics"), diagnostics}});
}

Reply Server::initialize(const QJsonObject &params)
{
    m_initialized = true;
    m_notes = params.value(QLatin1StringView("initializationOptions"))
                  .toObject()
                  .value(QLatin1StringView("notes"))
                  .toBool();
    m_hoverMarkup = HoverMarkup(params.value(QLatin1StringView("capabilities")).toObject());
    return {QJsonObject{
                {QStringLiteral("capabilities"), Capabilities()},
                {QStringLiteral("serverInfo"),
                 QJsonObject{{QStringLiteral("name"), QStringLiteral("tasvorin")},
                             {QStringLiteral("version"), QCoreApplication::applicationVersion()}}}},
            std::nullopt};
}

Reply Server::shutdown(const QJsonObject &)
{
    m_shutdown = true;
    return {QJsonValue::Null, std::nullopt};
}

void Server::exit(const QJsonObject &)
{
    emit finished(m_shutdown ? 0 : 1);
}

Server::Open *Server::find(const QJsonObject &params)
{
    const auto open = m_documents.find(UriOf(params));
    return open == m_documents.end() ? nullptr : &open->second;
}

void Server::didOpen(const QJsonObject &params)
{
    const QJsonObject item = params.value(QLatin1StringView("textDocument")).toObject();
    const QString uri = item.value(QLatin1StringView("uri")).toString();
    const QString language = item.value(QLatin1StringView("languageId")).toString();
    Document document(item.value(QLatin1StringView("text")).toString().toStdU16String(),
                      item.value(QLatin1StringView("version")).toInt(), LanguageOf(uri, language));
    auto [open, _] = m_documents.insert_or_assign(uri, Open{std::move(document), {}, std::nullopt});
    open->second.analysis.update(open->second.document, m_notes);
    publish(uri, open->second);
}

void Server::didChange(const QJsonObject &params)
{
    Open *open = find(params);
    if (open == nullptr)
        return;
    Document &document = open->document;
    for (const QJsonValue &value : params.value(QLatin1StringView("contentChanges")).toArray()) {
        const QJsonObject change = value.toObject();
        std::u16string text = change.value(QLatin1StringView("text")).toString().toStdU16String();
        const QJsonValue range = change.value(QLatin1StringView("range"));
        if (range.isObject()) {
            const Span span = SpanOf(document, range.toObject());
            document.replace(span.begin, span.end, text);
        } else {
            document.replaceAll(std::move(text));
        }
    }
    document.setVersion(params.value(QLatin1StringView("textDocument"))
                            .toObject()
                            .value(QLatin1StringView("version"))
                            .toInt(document.version() + 1));
    open->analysis.update(document, m_notes);
    publish(UriOf(params), *open);
}

void Server::didClose(const QJsonObject &params)
{
    const QString uri = UriOf(params);
    if (m_documents.erase(uri) > 0)
        notify(QStringLiteral("textDocument/publishDiagnostics"),
               {{QStringLiteral("uri"), uri}, {QStringLiteral("diagnostics"), QJsonArray{}}});
}

Reply Server::hover(const QJsonObject &params)
{
    const Open *open = find(params);
    if (open == nullptr)
        return {QJsonValue::Null, std::nullopt};
    const QJsonObject position = params.value(QLatin1StringView("position")).toObject();
    const std::size_t offset =
        open->document.offsetOf({position.value(QLatin1StringView("line")).toInt(),
                                 position.value(QLatin1StringView("character")).toInt()});
    const ReadResult *read = open->analysis.callAt(offset);
    if (read == nullptr)
        return {QJsonValue::Null, std::nullopt};
    // Clients drop a hover whose range misses where it was asked.
    const Span call = read->spans.call;
    const Span around = call.begin <= offset && offset <= call.end ? call : read->spans.statement;
    const QString value = read->description
                              ? DescribeCall(*read, open->document.dialect(), m_hoverMarkup)
                              : DescribeRefusal(RefusalText(*read->error), m_hoverMarkup);
    return {QJsonObject{{QStringLiteral("contents"),
                         QJsonObject{{QStringLiteral("kind"), m_hoverMarkup == Markup::Markdown
                                                                  ? QStringLiteral("markdown")
                                                                  : QStringLiteral("plaintext")},
                                     {QStringLiteral("value"), value}}},
                        {QStringLiteral("range"), RangeJson(open->document, around)}},
            std::nullopt};
}

Reply Server::codeAction(const QJsonObject &params)
{
    const Open *open = find(params);
    if (open == nullptr)
        return {QJsonArray{}, std::nullopt};
    const QJsonObject context = params.value(QLatin1StringView("context")).toObject();
    QStringList only;
    for (const QJsonValue &kind : context.value(QLatin1StringView("only")).toArray())
        only << kind.toString();
    std::vector<Shown> shown;
    for (const QJsonValue &value : context.value(QLatin1StringView("diagnostics")).toArray()) {
        const QJsonObject diagnostic = value.toObject();
        shown.push_back(
            {diagnostic.value(QLatin1StringView("code")).toString(),
             SpanOf(open->document, diagnostic.value(QLatin1StringView("range")).toObject())});
    }
    const Span range = SpanOf(open->document, params.value(QLatin1StringView("range")).toObject());
    QJsonArray actions =
        CodeActions(UriOf(params), open->document, open->analysis, range, shown, only);
    const std::optional<Returned> &refused = open->refused;
    if (refused && refused->version == open->document.version() &&
        refused->statement.begin <= range.end && range.begin <= refused->statement.end &&
        (only.isEmpty() || only.contains(QStringLiteral("refactor"))))
        actions.prepend(QJsonObject{
            {QStringLiteral("title"), QString::fromLatin1(kPutBackTitle)},
            {QStringLiteral("kind"), QStringLiteral("refactor")},
            {QStringLiteral("edit"),
             WorkspaceEdit(UriOf(params), open->document, {{refused->statement, refused->text}})}});
    return {actions, std::nullopt};
}

Reply Server::executeCommand(const QJsonObject &params)
{
    if (params.value(QLatin1StringView("command")).toString() != QLatin1StringView(kEditCommand))
        return Failure(kInvalidParams, QStringLiteral("no such command"));
    const QJsonObject where =
        params.value(QLatin1StringView("arguments")).toArray().at(0).toObject();
    const QString uri = where.value(QLatin1StringView("uri")).toString();
    const auto open = m_documents.find(uri);
    if (open == m_documents.end())
        return Failure(kInvalidParams, QStringLiteral("the document is not open"));
    const Document &document = open->second.document;
    const int version = where.value(QLatin1StringView("version")).toInt();
    if (version != document.version()) {
        const QString why = QStringLiteral("The document changed since the action was offered; "
                                           "ask for it again.");
        showMessage(kMessageWarning, why);
        return Failure(kRequestFailed, why);
    }
    if (!HasDisplay()) {
        const QString why = QStringLiteral("Tasvorin's window needs a graphical display and the "
                                           "language server has none (DISPLAY and "
                                           "WAYLAND_DISPLAY are unset).");
        showMessage(kMessageError, why);
        return Failure(kRequestFailed, why);
    }
    const Span statement = SpanOf(document, where.value(QLatin1StringView("range")).toObject());
    const std::u16string text(std::u16string_view(document.text())
                                  .substr(statement.begin, statement.end - statement.begin));
    auto *child = new QProcess(this);
    connect(child, &QProcess::finished, this,
            [this, child, uri, version, statement, text](int status, QProcess::ExitStatus how) {
                child->deleteLater();
                if (how == QProcess::NormalExit && status == 0)
                    editReturned(
                        uri, version, statement,
                        AsTheStatement(QString::fromUtf8(child->readAllStandardOutput()), text));
            });
    connect(child, &QProcess::errorOccurred, this, [this, child](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        child->deleteLater();
        showMessage(
            kMessageError,
            QStringLiteral("Tasvorin's window did not start: %1").arg(child->errorString()));
    });
    child->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child->start(EditorProgram(), {QStringLiteral("--edit")});
    child->write(Q(text).toUtf8());
    child->closeWriteChannel();
    return {QJsonValue::Null, std::nullopt};
}

void Server::editReturned(const QString &uri, int version, Span statement, const QString &text)
{
    const auto open = m_documents.find(uri);
    if (open == m_documents.end() || open->second.document.version() != version) {
        showMessage(kMessageWarning,
                    QStringLiteral("The document changed while Tasvorin's window was open, so "
                                   "its edit was not applied."));
        return;
    }
    Returned returned{version, statement, text.toStdU16String()};
    const int id = ask(QStringLiteral("workspace/applyEdit"),
                       {{QStringLiteral("label"), QStringLiteral("Edit in Tasvorin")},
                        {QStringLiteral("edit"),
                         WorkspaceEdit(uri, open->second.document, {{statement, returned.text}})}});
    m_applying.emplace(id, std::pair{uri, std::move(returned)});
}

} // namespace tasvorin::lsp
