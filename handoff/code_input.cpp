#include "code_input.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QStringDecoder>

namespace tasvorin {

CodeInput ReadCodeInput(QIODevice &in)
{
    QByteArray bytes;
    for (;;) {
        const QByteArray chunk = in.read(kMaxCodeInputBytes + 1 - bytes.size());
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        if (bytes.size() > kMaxCodeInputBytes) {
            return {bytes,
                    {},
                    QCoreApplication::translate(
                        "tasvorin::CodeInput",
                        "Tasvorin cannot read standard input: it is larger than %1 MiB.")
                        .arg(kMaxCodeInputBytes / (1024 * 1024))};
        }
    }
    // Stateless: a character cut off at the end is an error, not one still
    // to come.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return {bytes,
                {},
                QCoreApplication::translate(
                    "tasvorin::CodeInput",
                    "Tasvorin cannot read standard input: it is not UTF-8 text.")};
    return {bytes, std::move(text), {}};
}

} // namespace tasvorin
