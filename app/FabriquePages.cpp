#include "FabriquePages.h"

#include "Aide.h"
#include "BaseAmis.h"
#include "EditWeb.h"
#include "Facile.h"
#include "FondCentre.h"
#include "Impression.h"
#include "Moviecovers.h"
#include "Playlist.h"
#include "Prets.h"
#include "Reparation.h"
#include "SaisieAuto.h"
#include "SaisieManuelle.h"
#include "Scanner.h"
#include "Statistiques.h"
#include "WebCreator.h"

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
