#include "baseline.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Baseline window;
    window.load();
    window.show();
    return app.exec();
}
