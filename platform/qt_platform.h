#pragma once
#include "platform.h"
namespace tasvorin {
class QtPlatform : public Platform
{
public:
    MsgBoxResult messageBox(const QString &, std::int16_t, const QString &) override { return MsgBoxResult::Ok; }
    QString inputBox(const QString &, const QString &) override { return {}; }
    void clearClipboard() override {}
    bool setClipboardText(const QString &) override { return false; }
};
} // namespace tasvorin
