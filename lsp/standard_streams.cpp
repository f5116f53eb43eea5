#include "standard_streams.h"

#include "framing.h"
#include "server.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>

#ifdef Q_OS_WIN
#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <windows.h>
#else
#include <cerrno>
#include <unistd.h>
#endif

namespace tasvorin::lsp {
namespace {

// Where the reading thread hands its bytes; emptied before the server goes,
// so that the thread, still blocked in a read, never reaches it after.
struct Mailbox
{
    std::mutex mutex;
    QObject *receiver = nullptr;
    FrameReader *frames = nullptr;
    Server *server = nullptr;
};

// What has come so far, at most size bytes: QFile would wait to fill them.
qint64 ReadSome(char *buffer, unsigned size)
{
#ifdef Q_OS_WIN
    return _read(0, buffer, size);
#else
    ssize_t read;
    do
        read = ::read(0, buffer, size);
    while (read < 0 && errno == EINTR);
    return read;
#endif
}

// Standard input has no notifier that works on every system's pipes: a
// thread reads it, blocking, and the server's thread takes what it read.
void ReadInput(std::shared_ptr<Mailbox> mailbox)
{
    constexpr unsigned kChunk = 256 * 1024;
    for (;;) {
        QByteArray bytes(kChunk, Qt::Uninitialized);
        bytes.truncate(qsizetype(std::max<qint64>(ReadSome(bytes.data(), kChunk), 0)));
        const std::lock_guard lock(mailbox->mutex);
        if (mailbox->receiver == nullptr)
            return;
        if (bytes.isEmpty()) {
            QMetaObject::invokeMethod(
                mailbox->receiver,
                [mailbox] {
                    if (mailbox->frames->pending())
                        mailbox->server->inputFault(
                            QStringLiteral("the input ended inside a message"));
                    mailbox->server->inputEnded();
                },
                Qt::QueuedConnection);
            return;
        }
        QMetaObject::invokeMethod(
            mailbox->receiver, [mailbox, bytes] { mailbox->frames->feed(bytes); },
            Qt::QueuedConnection);
    }
}

} // namespace

int RunOnStandardStreams(int argc, char *argv[])
{
#ifdef Q_OS_WIN
    _setmode(0, _O_BINARY);
    _setmode(1, _O_BINARY);
#endif
    QCoreApplication app(argc, argv);
    QFile out;
    out.open(1, QIODevice::WriteOnly | QIODevice::Unbuffered);
    Server server([&out](const QByteArray &body) { out.write(Frame(body)); });
    FrameReader frames([&server](const QByteArray &body) { server.receive(body); },
                       [&server](const QString &why) { server.inputFault(why); });
    QObject::connect(&server, &Server::finished, &app, &QCoreApplication::exit);
    auto mailbox = std::make_shared<Mailbox>();
    mailbox->receiver = &server;
    mailbox->frames = &frames;
    mailbox->server = &server;
    std::thread(ReadInput, mailbox).detach();
    const int status = QCoreApplication::exec();
    const std::lock_guard lock(mailbox->mutex);
    mailbox->receiver = nullptr;
#ifdef Q_OS_WIN
    // The reading thread may still hold the C runtime's lock on standard
    // input, which the runtime's own ending waits for: end without it.
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), UINT(status));
#endif
    return status;
}

} // namespace tasvorin::lsp
