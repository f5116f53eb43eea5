// The floor for start-up and memory: a Qt program showing one window of the
// given size that holds one text label.
//
//   bench_bare_window <width>x<height>
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    int width = 0;
    int height = 0;
    if (argc != 2 || std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
        std::fputs("usage: bench_bare_window <width>x<height>\n", stderr);
        return 1;
    }
    QWidget window;
    window.resize(width, height);
    QLabel label(QStringLiteral("Tasvorin v1.0"), &window);
    label.move(16, 16);
    window.show();
    return app.exec();
}
