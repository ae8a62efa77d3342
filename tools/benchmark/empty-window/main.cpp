// The least that any Qt Quick program costs: the yardstick for the game's launch time and memory.
#include <QGuiApplication>
#include <QQmlApplicationEngine>

int main(int argc, char** argv)
{
    const QGuiApplication application(argc, argv);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick\nWindow { width: 400; height: 860; visible: true }");
    return QGuiApplication::exec();
}
