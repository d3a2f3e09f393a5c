// Build tool: paints the placeholder picture shown for an empty or unreadable picture.
// Usage: cinelarix-fabrique-pasphoto SORTIE.jpg

#include "AjustementPhoto.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: " << args.value(0) << " SORTIE.jpg\n";
        return 2;
    }
    if (!DessinerPasPhoto().save(args[1], "JPEG", 90)) {
        err << "cannot write " << args[1] << "\n";
        return 1;
    }
    return 0;
}
