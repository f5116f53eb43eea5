// `tasvorin --lsp` timed as an editor meets it, over its standard streams:
// from a didChange of one line in a 10,000-line module with 2,000 calls to
// the diagnostics it publishes, a hover over a call, and the server's memory
// over 10,000 changes. Ends with each figure's ratio to its budget.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kLines = 10000;
constexpr int kProcedureLines = 50;
constexpr int kCallEvery = 5; // lines
constexpr int kChanges = 200;
constexpr int kHovers = 1000;
constexpr int kMemoryChanges = 10000;
constexpr double kPublicationBudgetMs = 50;
constexpr double kHoverBudgetMs = 5;

const QString kUri = QStringLiteral("file:///bench/Module1.bas");

class Server
{
public:
    Server()
    {
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral(TASVORIN_EXE), {QStringLiteral("--lsp")});
        m_process.waitForStarted();
    }

    void send(const QJsonObject &message)
    {
        const QByteArray body = QJsonDocument(message).toJson(QJsonDocument::Compact);
        m_process.write("Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    void notify(const QString &method, const QJsonObject &params)
    {
        send({{"jsonrpc", "2.0"}, {"method", method}, {"params", params}});
    }

    QJsonObject request(const QString &method, const QJsonObject &params)
    {
        const int id = m_nextId++;
        send({{"jsonrpc", "2.0"}, {"id", id}, {"method", method}, {"params", params}});
        return awaiting([id](const QJsonObject &m) { return m.value("id").toInt(-1) == id; });
    }

    QJsonObject published()
    {
        return awaiting([](const QJsonObject &m) {
            return m.value("method") == "textDocument/publishDiagnostics";
        });
    }

    // Resident memory in KiB, where the system tells it.
    long residentKiB() const
    {
        QFile status(QStringLiteral("/proc/%1/status").arg(m_process.processId()));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("VmRSS:"))
                return line.mid(6).trimmed().split(' ').front().toLong();
        }
        return -1;
    }

    void end()
    {
        request("shutdown", {});
        notify("exit", {});
        m_process.waitForFinished();
    }

private:
    QJsonObject awaiting(const std::function<bool(const QJsonObject &)> &wanted)
    {
        for (;;) {
            const qsizetype end = m_buffer.indexOf("\r\n\r\n");
            if (end >= 0) {
                const qsizetype length = m_buffer.mid(15, end - 15).trimmed().toLongLong();
                if (m_buffer.size() >= end + 4 + length) {
                    const QJsonObject message =
                        QJsonDocument::fromJson(m_buffer.mid(end + 4, length)).object();
                    m_buffer.remove(0, end + 4 + length);
                    if (wanted(message))
                        return message;
                    continue;
                }
            }
            if (!m_process.waitForReadyRead(-1))
                return {};
            m_buffer += m_process.readAllStandardOutput();
        }
    }

    QProcess m_process;
    QByteArray m_buffer;
    int m_nextId = 1;
};

// Procedures of 50 lines, a call on every fifth line; every fourth call has
// a finding, as a module being worked on has.
QString Module(int lines)
{
    QString text;
    for (int line = 0; line < lines; ++line) {
        const int inProcedure = line % kProcedureLines;
        if (inProcedure == 0)
            text += QStringLiteral("Sub Procedure%1()\r\n").arg(line / kProcedureLines);
        else if (inProcedure == kProcedureLines - 1)
            text += QStringLiteral("End Sub\r\n");
        else if (line % kCallEvery == 1)
            text += line % (4 * kCallEvery) == 1
                        ? QStringLiteral("    intAnswer = MsgBox(\"Delete \" & strName & \"?\", "
                                         "vbYesNo + vbQuestion + vbDefaultButton3, \"Files\")\r\n")
                        : QStringLiteral("    intAnswer = MsgBox(\"Delete \" & strName & \"?\", "
                                         "vbYesNo + vbQuestion, \"Files\")\r\n");
        else
            text += QStringLiteral("    strName = strName & \"x\" ' keep the name growing\r\n");
    }
    return text;
}

// A character typed into the prompt of the call on line, or taken out again.
QJsonObject Typing(int line, int version, bool type)
{
    const QJsonObject at{{"line", line}, {"character", 28}};
    const QJsonObject after{{"line", line}, {"character", 29}};
    return {
        {"textDocument", QJsonObject{{"uri", kUri}, {"version", version}}},
        {"contentChanges",
         QJsonArray{QJsonObject{{"range", QJsonObject{{"start", at}, {"end", type ? at : after}}},
                                {"text", type ? "x" : ""}}}}};
}

int CallLine(int i)
{
    return 1 + kCallEvery * ((i * 7919) % (kLines / kCallEvery - 1));
}

struct Figures
{
    double median;
    double worst;
};

Figures Of(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.back()};
}

void Open(Server &server, const QString &text)
{
    server.request("initialize", {{"capabilities", QJsonObject{}}});
    server.notify("initialized", {});
    server.notify(
        "textDocument/didOpen",
        {{"textDocument",
          QJsonObject{{"uri", kUri}, {"languageId", "vb"}, {"version", 1}, {"text", text}}}});
    server.published();
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString module = Module(kLines);
    int calls = 0;
    for (int line = 0; line < kLines; ++line)
        calls += line % kProcedureLines != 0 && line % kProcedureLines != kProcedureLines - 1 &&
                 line % kCallEvery == 1;

    Server server;
    QElapsedTimer clock;
    clock.start();
    Open(server, module);
    const double openMs = double(clock.nsecsElapsed()) / 1e6;

    std::vector<double> publications;
    int version = 1;
    for (int i = 0; i < kChanges; ++i) {
        const int line = CallLine(i);
        for (const bool type : {true, false}) {
            clock.restart();
            server.notify("textDocument/didChange", Typing(line, ++version, type));
            const QJsonObject published = server.published();
            publications.push_back(double(clock.nsecsElapsed()) / 1e6);
            if (published["params"]["version"].toInt() != version)
                std::fprintf(stderr, "published version %d, not %d\n",
                             published["params"]["version"].toInt(), version);
        }
    }

    std::vector<double> hovers;
    for (int i = 0; i < kHovers; ++i) {
        clock.restart();
        const QJsonObject answer =
            server.request("textDocument/hover",
                           {{"textDocument", QJsonObject{{"uri", kUri}}},
                            {"position", QJsonObject{{"line", CallLine(i)}, {"character", 20}}}});
        hovers.push_back(double(clock.nsecsElapsed()) / 1e6);
        if (!answer["result"].isObject())
            std::fprintf(stderr, "no hover on line %d\n", CallLine(i));
    }
    server.end();

    // Memory over many changes, in a module small enough to make them quickly.
    Server small;
    Open(small, Module(kProcedureLines * 4));
    long early = 0;
    for (int i = 0; i < kMemoryChanges; ++i) {
        small.notify("textDocument/didChange", Typing(1 + kCallEvery * (i % 8), i + 2, i % 2 == 0));
        small.published();
        if (i == kMemoryChanges / 100)
            early = small.residentKiB();
    }
    const long late = small.residentKiB();
    small.end();

    const Figures publication = Of(publications);
    const Figures hover = Of(hovers);
    std::printf("module: %d lines, %d calls\n", kLines, calls);
    std::printf("didOpen to publication: %.1f ms\n", openMs);
    std::printf(
        "didChange of one line to publication, %zu changes: median %.2f ms, worst %.2f ms\n",
        publications.size(), publication.median, publication.worst);
    std::printf("hover over a call, %d hovers: median %.3f ms, worst %.3f ms\n", kHovers,
                hover.median, hover.worst);
    std::printf("resident memory after %d changes: %ld KiB; after %d: %ld KiB\n",
                kMemoryChanges / 100, early, kMemoryChanges, late);
    std::printf("publication/budget ratio: %.2f (median against %.0f ms)\n",
                publication.median / kPublicationBudgetMs, kPublicationBudgetMs);
    std::printf("hover/budget ratio: %.3f (median against %.0f ms)\n",
                hover.median / kHoverBudgetMs, kHoverBudgetMs);
    if (early > 0 && late > 0)
        std::printf("memory late/early ratio: %.2f\n", double(late) / double(early));
    return 0;
}
