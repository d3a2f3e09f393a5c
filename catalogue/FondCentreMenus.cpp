// The catalogue page's pop-up menus and the picture actions they lead to.

#include "BandeGalerie.h"
#include "Base.h"
#include "CarteArtiste.h"
#include "CarteFilm.h"
#include "Commandes.h"
#include "FondCentre.h"
#include "FrmMain.h"
#include "MenusCatalogue.h"
#include "ModeleListe.h"
#include "Panneau3D.h"
#include "PanneauDate.h"
#include "Programme.h"
#include "Vb.h"
#include "VueListe.h"

#include <QLabel>
#include <QMenu>

void FondCentre::connecterPhotos()
{
    m_panelPret = new PanneauDate(this);
    connect(m_artiste, &CarteArtiste::dateDemandee, this,
            [this](const QDate &date) { m_panelPret->Ouvrir(fondCentre(), date, QStringLiteral("DateNaiss")); });
    connect(m_panelPret, &PanneauDate::dateChoisie, this, [this](const QDate &date) {
        if (m_panelPret->Tag() == QLatin1String("DateNaiss"))
            m_artiste->DefinirDateNaissance(date);
    });
    connect(m_carte, &CarteFilm::photoFilmClicDroit, this, &FondCentre::MenuPhotoFilm);
    connect(m_carte, &CarteFilm::photoFilmDoubleClic, this, [this](int i) {
        m_tagPhotoFilm = i;
        VisuPhotoFilm_Click(i);
    });
    connect(m_artiste, &CarteArtiste::photoClicDroit, this, &FondCentre::MenuPhoto);
    connect(m_artiste, &CarteArtiste::photoDoubleClic, this, [this](int i) {
        m_tagPhoto = i;
        VisuPhoto_Click(i);
    });
    connect(m_carte->Galerie(), &BandeGalerie::clicDroit, this, &FondCentre::MenuPhotoGal);
    connect(m_carte->Galerie(), &BandeGalerie::clicDroitFond, this, &FondCentre::MenuFondGalerie);
    connect(m_artiste->Galerie(), &BandeGalerie::clicDroit, this, &FondCentre::MenuPhotoGalArtiste);
    for (int i = 0; i < 6; ++i)
        connect(m_listes[size_t(i)], &VueListe::boutonDroitRelache, this,
                [this, i](int ligne, const QPoint &global) { MenuListe(i, ligne, global); });
    connect(m_listeBas, &VueListe::boutonDroitRelache, this,
            [this](int ligne, const QPoint &global) { MenuListe(-1, ligne, global); });
}

void FondCentre::VisuPhotoFilm_Click(int n) { m_carte->VisuPhotoFilm_Click(n, m_tagPhotoFilm); }

void FondCentre::VisuPhoto_Click(int n) { m_artiste->VisuPhoto_Click(n, m_tagPhoto); }

void FondCentre::VisuPhotoGal_Click(int n) { m_carte->Galerie()->VisuPhotoGal_Click(n, m_tagPhotoGal); }

void FondCentre::VisuPhotoGalA_Click(int n) { m_artiste->Galerie()->VisuPhotoGal_Click(n, m_tagPhotoGalA); }

Commandes *FondCentre::commandes() const
{
    if (m_commandes)
        return m_commandes;
    if (auto *f = qobject_cast<FrmMain *>(window()))
        return &f->commandes();
    return nullptr;
}

void FondCentre::montrerMenu(const QString &barre, const QPoint &global)
{
    if (barre.isEmpty())
        return;
    if (m_montrerMenu) {
        m_montrerMenu(barre, global);
        return;
    }
    // Not run inside the event that asked for it: the command may change this page.
    if (Commandes *c = commandes())
        if (QMenu *m = c->menu(barre))
            m->popup(global);
}

void FondCentre::MenuListe(int i, int ligne, const QPoint &global)
{
    Commandes *c = commandes();
    VueListe *vue = i < 0 ? m_listeBas : Liste(std::clamp(i, 0, 5));
    const int nombre = vue->modele()->nombre();
    if (!c || nombre == 0 || i == kEntiteTypesSupport)
        return;
    // The menu is about the item under the pointer, which the press selected.
    if (ligne >= 0 && ligne < nombre && vue->ligneChoisie() != ligne)
        vue->choisirLigne(ligne);
    const int choisie = vue->ligneChoisie();
    m_filmMenu = choisie >= 0 ? vue->modele()->element(choisie)->numero : 0;
    std::optional<bool> dansPlaylist;
    if (i <= 0 && m_filmMenu > 0) {
        Base base = Base::ouvrir(m_programme.catalogue());
        dansPlaylist = EstDansPlaylist(base, m_filmMenu);
    }
    if (i < 0) {
        ListeFilmsBas_Click();
        montrerMenu(PreparerMenuListeBas(*c, nombre, dansPlaylist), global);
        return;
    }
    if (i > 0) {
        m_filmMenu = 0;
        Liste_Click(i);
    }
    montrerMenu(PreparerMenuListe(*c, i, nombre, dansPlaylist, m_listeBas->modele()->nombre() == 0), global);
}

void FondCentre::MenuPhotoFilm(int i, const QPoint &global)
{
    // The tag is the picture's even without a menu to show (a double-click also sets it).
    m_tagPhotoFilm = i;
    Commandes *c = commandes();
    if (!c || !m_carte->filmAffiche())
        return;
    montrerMenu(PreparerMenuPhoto(*c, false, !TrimVb(m_carte->PhotoStockee(i)).isEmpty()), global);
}

void FondCentre::MenuPhoto(int i, const QPoint &global)
{
    m_tagPhoto = i;
    Commandes *c = commandes();
    if (!c || m_artiste->numero() <= 0)
        return;
    montrerMenu(PreparerMenuPhoto(*c, true, !TrimVb(m_artiste->Photo(i)->toolTip()).isEmpty()), global);
}

void FondCentre::MenuPhotoGal(int i, const QPoint &global)
{
    m_tagPhotoGal = i;
    Commandes *c = commandes();
    if (!c || m_carte->Galerie()->proprietaire().numero <= 0)
        return;
    montrerMenu(PreparerMenuGalerie(*c, false, !TrimVb(m_carte->Galerie()->chemin(i)).isEmpty()), global);
}

void FondCentre::MenuPhotoGalArtiste(int i, const QPoint &global)
{
    m_tagPhotoGalA = i;
    Commandes *c = commandes();
    if (!c || m_artiste->Galerie()->proprietaire().numero <= 0)
        return;
    montrerMenu(PreparerMenuGalerie(*c, true, !TrimVb(m_artiste->Galerie()->chemin(i)).isEmpty()), global);
}

void FondCentre::MenuFondGalerie(const QPoint &global)
{
    Commandes *c = commandes();
    if (!c || m_carte->Galerie()->proprietaire().numero <= 0)
        return;
    montrerMenu(PreparerMenuFondGalerie(*c), global);
}

void FondCentre::MenuResultats(int k, int ligne, const QPoint &global)
{
    VueListe *rec = m_listesRec[size_t(k)];
    const int nombre = rec->modele()->nombre();
    if (nombre == 0)
        return;
    if (ligne >= 0 && ligne < nombre && rec->ligneChoisie() != ligne)
        rec->choisirLigne(ligne);
    // The entry is the same in the list searched, which the menu is about.
    const int choisie = rec->ligneChoisie();
    VueListe *cherchee = listeCherchee(k);
    const int dansCherchee =
        choisie >= 0 ? cherchee->modele()->LigneDeNumero(rec->modele()->element(choisie)->numero) : -1;
    MenuListe(k == 0 ? listeIndex() : -1, dansCherchee, global);
}
