// A language server of LSP 3.17 over JSON-RPC messages: each body received
// is handled at once, and answers, diagnostics and the server's own
// requests go out through send.
#pragma once

#include "analysis.h"
#include "document.h"
#include "hover.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

namespace tasvorin::lsp {

struct ResponseError
{
    int code;
    QString message;
};

// A request's result, or why there is none.
struct Reply
{
    QJsonValue result;
    std::optional<ResponseError> error;
};

class Server : public QObject
{
    Q_OBJECT

public:
    using Send = std::function<void(const QByteArray &body)>;
    explicit Server(Send send, QObject *parent = nullptr);

    void receive(const QByteArray &body);
    // Input that held no message to answer.
    void inputFault(const QString &why);
    void inputEnded();

signals:
    // The server is done; status is the program's.
    void finished(int status);

private:
    // A statement as Tasvorin's window gave it back, for the document's version.
    struct Returned
    {
        int version;
        Span statement;
        std::u16string text;
    };
    struct Open
    {
        Document document;
        Analysis analysis;
        // What the client would not apply, offered again as an action.
        std::optional<Returned> refused;
    };
    struct RequestRow;
    struct NotificationRow;
    static const RequestRow kRequests[];
    static const NotificationRow kNotifications[];

    void request(const QString &method, const QJsonValue &id, const QJsonObject &params);
    void notification(const QString &method, const QJsonObject &params);
    void answer(const QJsonValue &id, const Reply &reply);
    void notify(const QString &method, const QJsonObject &params);
    // The request's id.
    int ask(const QString &method, const QJsonObject &params);
    void response(const QJsonValue &id, const QJsonObject &message);
    void showMessage(int type, const QString &message);
    void publish(const QString &uri, Open &open);

    Reply initialize(const QJsonObject &params);
    Reply shutdown(const QJsonObject &params);
    Reply hover(const QJsonObject &params);
    Reply codeAction(const QJsonObject &params);
    Reply executeCommand(const QJsonObject &params);
    void exit(const QJsonObject &params);
    void didOpen(const QJsonObject &params);
    void didChange(const QJsonObject &params);
    void didClose(const QJsonObject &params);

    Open *find(const QJsonObject &params);
    void editReturned(const QString &uri, int version, Span statement, const QString &text);

    Send m_send;
    bool m_initialized = false;
    bool m_shutdown = false;
    bool m_notes = false;
    Markup m_hoverMarkup = Markup::Markdown;
    int m_nextId = 1;
    std::map<QString, Open> m_documents;
    // The applyEdit requests the client has yet to answer, by id.
    std::map<int, std::pair<QString, Returned>> m_applying;
};

} // namespace tasvorin::lsp
