#include "code_input.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QIODevice>
#include <QStringDecoder>

namespace tasvorin {
namespace {

qint64 Utf8Size(QStringView text)
{
    qint64 bytes = 0;
    for (const QChar unit : text) {
        if (unit.unicode() < 0x80)
            bytes += 1;
        else if (unit.unicode() < 0x800 || unit.isSurrogate())
            bytes += 2;
        else
            bytes += 3;
    }
    return bytes;
}

} // namespace

bool ExceedsCodeInputLimit(QStringView text)
{
    return Utf8Size(text) > kMaxCodeInputBytes;
}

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

QString SelectedTextRefusal(QStringView text)
{
    if (ExceedsCodeInputLimit(text))
        return QCoreApplication::translate(
                   "tasvorin::CodeInput",
                   "Tasvorin cannot read the selected text: it is larger than %1 MiB.")
            .arg(kMaxCodeInputBytes / (1024 * 1024));
    // Where the bytes were not UTF-8, Qt has put this character in their
    // place, and what they were could never be given back.
    if (text.contains(QChar::ReplacementCharacter))
        return QCoreApplication::translate(
            "tasvorin::CodeInput", "Tasvorin cannot read the selected text: it is not UTF-8 text.");
    return {};
}

} // namespace tasvorin
