/*
 * Checks with real top-level windows that PaintBefore(first, later) holds back the later window's
 * painting until the first has painted, and that the hold ends if the first is destroyed. One
 * event filter on both windows logs paints by object name, and updatesEnabled() on the later
 * window shows whether it is held.
 */
#include "paint_order.h"

#include <QEvent>
#include <QTest>
#include <QWidget>

#include <memory>

using namespace tasvorin;

namespace {

// Writes the name of each window that paints, in order.
class PaintLog : public QObject
{
public:
    QStringList painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted << watched->objectName();
        return false;
    }
};

std::unique_ptr<QWidget> Window(const char *name, PaintLog &log)
{
    auto window = std::make_unique<QWidget>();
    window->setObjectName(QString::fromLatin1(name));
    window->resize(200, 100);
    window->installEventFilter(&log);
    return window;
}

} // namespace

class TestPaintOrder : public QObject
{
    Q_OBJECT

private slots:
    void laterPaintsAfterFirst();
    void firstGoneBeforePainting();
};

void TestPaintOrder::laterPaintsAfterFirst()
{
    PaintLog log;
    auto later = Window("later", log);
    later->show();
    QVERIFY(QTest::qWaitForWindowExposed(later.get()));
    QTRY_VERIFY(log.painted.contains("later"));
    // Drops the paints from the first exposure, since the comparison below needs the exact list.
    log.painted.clear();

    auto first = Window("first", log);
    first->show();
    PaintBefore(first.get(), later.get());
    later->setEnabled(false);

    QTRY_COMPARE(log.painted, QStringList({"first", "later"}));
    QVERIFY(later->updatesEnabled());
}

void TestPaintOrder::firstGoneBeforePainting()
{
    PaintLog log;
    auto later = Window("later", log);
    later->show();
    QVERIFY(QTest::qWaitForWindowExposed(later.get()));

    auto first = Window("first", log);
    PaintBefore(first.get(), later.get());
    QVERIFY(!later->updatesEnabled());
    // No event loop runs between the two checks, so later must be released during the destruction
    // of first itself.
    first.reset();
    QVERIFY(later->updatesEnabled());
}

QTEST_MAIN(TestPaintOrder)
#include "test_paint_order.moc"
