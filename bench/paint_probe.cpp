// Preloaded (LD_PRELOAD) into a Qt widget program by the start-up and memory
// benchmarks, so the program measured is the shipped one, unchanged. Once the
// first top-level window has painted it prints "painted <width>x<height>",
// waits TASVORIN_PROBE_SETTLE_MS (0 when unset) and quits the event loop.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class PaintProbe : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!m_painted && event->type() == QEvent::Paint) {
            auto *widget = qobject_cast<QWidget *>(watched);
            if (widget != nullptr && widget->isWindow()) {
                m_painted = true;
                // Queued, so it runs once this paint and its flush are done.
                QMetaObject::invokeMethod(
                    this, [this, widget] { Painted(widget->size()); }, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    void Painted(QSize size)
    {
        std::printf("painted %dx%d\n", size.width(), size.height());
        std::fflush(stdout);
        const int settle = qEnvironmentVariableIntValue("TASVORIN_PROBE_SETTLE_MS");
        QTimer::singleShot(settle, QCoreApplication::instance(), &QCoreApplication::quit);
    }

    bool m_painted = false;
};

void InstallProbe()
{
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new PaintProbe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallProbe)
