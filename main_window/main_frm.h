#pragma once
#include "platform.h"
#include <QMainWindow>
namespace tasvorin {
class MainFrm : public QMainWindow
{
public:
    explicit MainFrm(Platform &platform, QWidget *parent = nullptr) : QMainWindow(parent), m_platform(platform) {}
private:
    Platform &m_platform;
};
} // namespace tasvorin
