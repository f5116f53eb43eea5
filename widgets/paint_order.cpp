#include "paint_order.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace tasvorin {
namespace {

// A child of the first window, so it goes with it.
class PaintWatch : public QObject
{
public:
    PaintWatch(QWidget *first, QWidget *later) : QObject(first), m_later(later)
    {
        first->installEventFilter(this);
    }

    ~PaintWatch() override { Release(); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Queued, so it runs once this paint and its flush are done.
        if (event->type() == QEvent::Paint && !m_releasing) {
            m_releasing = true;
            QMetaObject::invokeMethod(this, &QObject::deleteLater, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void Release()
    {
        if (m_later)
            m_later->setUpdatesEnabled(true);
    }

    QPointer<QWidget> m_later;
    bool m_releasing = false;
};

} // namespace

void PaintBefore(QWidget *first, QWidget *later)
{
    later->setUpdatesEnabled(false);
    new PaintWatch(first, later);
}

} // namespace tasvorin
