#include "ContextePartage.h"
#include "Demarrage.h"
#include "FabriquePages.h"
#include "FilsProgramme.h"
#include "FrmEnvoiMail.h"
#include "FrmMain.h"
#include "PreparationInterface.h"
#include "VueWeb.h"

#include <QApplication>

#include <unistd.h>

namespace {

// The catalogue mail dialog, shown modally over the main window.
void EnvoyerCatalogue(QWidget *parent)
{
    auto *principale = qobject_cast<FrmMain *>(parent);
    if (!principale)
        return;
    FrmEnvoiMail fenetre(principale->programme(), parent);
    fenetre.exec();
}

// On a Wayland session the program asks for X11 when an X server is there:
// window positions and moves by the title bar need it.
void ChoisirSystemeFenetres()
{
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") && qEnvironmentVariableIsSet("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// The web views' engine shares its drawing context with the windows, made at the first view
// rather than at start; its sandbox cannot start under root.
void PreparerVuesWeb()
{
    ReserverContextePartage();
    PreparerBacASableWeb(geteuid() == 0);
}

} // namespace

int main(int argc, char **argv)
{
    ChoisirSystemeFenetres();
    PreparerVuesWeb();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Cinelarix"));
    QApplication::setQuitOnLastWindowClosed(false);
    mMain::PreparerInterface(application);
    // The arguments Qt left, as bytes: a folder name is checked before it is decoded.
    QByteArrayList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QByteArray(argv[i]);
    FrmMain::Fenetres fenetres;
    fenetres.envoiMail = EnvoyerCatalogue;
    const int code = mMain::Main(application, arguments, FabriquerPage, fenetres);
    // The window is gone: its worker threads stop (a read in progress at its next row) and are
    // joined before the application ends.
    FilsProgramme::ArreterFils();
    return code;
}
