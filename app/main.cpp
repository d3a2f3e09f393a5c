#include "Aide.h"
#include "BaseAmis.h"
#include "ContextePartage.h"
#include "Demarrage.h"
#include "EditWeb.h"
#include "Facile.h"
#include "FondCentre.h"
#include "FrmEnvoiMail.h"
#include "FrmMain.h"
#include "Impression.h"
#include "Moviecovers.h"
#include "Playlist.h"
#include "PreparationInterface.h"
#include "Prets.h"
#include "Reparation.h"
#include "SaisieAuto.h"
#include "SaisieManuelle.h"
#include "Scanner.h"
#include "Statistiques.h"
#include "WebCreator.h"

#include <QApplication>

#include <unistd.h>

namespace {

// The fifteen pages by their number in the main window (there is no page 1).
Page *FabriquerPage(int numero, Programme &programme, QWidget *parent)
{
    switch (numero) {
    case 0: return new FondCentre(programme, parent);
    case 2: return new Prets(programme, parent);
    case 3: return new Statistiques(programme, parent);
    case 4: return new Impression(programme, parent);
    case 5: return new Scanner(programme, parent);
    case 6: return new Reparation(programme, parent);
    case 7: return new Aide(programme, parent);
    case 8: return new BaseAmis(programme, parent);
    case 9: return new EditWeb(programme, parent);
    case 10: return new SaisieManuelle(programme, parent);
    case 11: return new SaisieAuto(programme, parent);
    case 12: return new Moviecovers(programme, parent);
    case 13: return new WebCreator(programme, parent);
    case 14: return new Facile(programme, parent);
    case 15: return new Playlist(programme, parent);
    default: return nullptr;
    }
}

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
// rather than at start. Run by root (a test machine, a container), its sandbox cannot start
// and the engine would end the program.
void PreparerVuesWeb()
{
    ReserverContextePartage();
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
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
    return mMain::Main(application, arguments, FabriquerPage, fenetres);
}
