#include "Demarrage.h"

#include "BarreCommandes.h"
#include "CommandesApparence.h"
#include "DossierProgramme.h"
#include "General.h"
#include "GestionSkins.h"
#include "Libelles.h"
#include "Page.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "Reglages.h"
#include "Vb.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSessionManager>

namespace mMain {

namespace {

// The lock that keeps a second instance out; a crashed instance's lock is taken over.
std::unique_ptr<QLockFile> &verrou()
{
    static std::unique_ptr<QLockFile> v;
    return v;
}

} // namespace

bool PrendreVerrouInstance()
{
    const QString dossier = QFileInfo(Reglages::fichierDe(QStringLiteral("Cinelarix"))).absolutePath();
    QDir().mkpath(dossier);
    auto v = std::make_unique<QLockFile>(dossier + QStringLiteral("/cinelarix.lock"));
    v->setStaleLockTime(0);
    if (!v->tryLock(0))
        return false;
    verrou() = std::move(v);
    return true;
}

void LibererVerrouInstance()
{
    if (verrou()) {
        verrou()->unlock();
        verrou().reset();
    }
}

QStringList FichiersTemporaires()
{
    return {QStringLiteral("temp.bmp"), QStringLiteral("sel.bmp"), QStringLiteral("templates/temp.htm")};
}

Placement PlacementAEnregistrer(const FrmMain &fenetre)
{
    Placement p;
    // A minimised window comes back as it was before: maximised or normal.
    p.etat = fenetre.EstMaximisee() ? 2 : 0;
    const QRect normal = fenetre.GeometrieNormale();
    p.gauche = TwipsDepuisPixels(normal.x());
    p.haut = TwipsDepuisPixels(normal.y());
    p.largeur = TwipsDepuisPixels(normal.width());
    p.hauteur = TwipsDepuisPixels(normal.height());
    return p;
}

void Arreter(FrmMain &fenetre, Programme &programme)
{
    const Placement placement = PlacementAEnregistrer(fenetre);
    fenetre.hide();
    Reglages &r = programme.reglages();
    r.ecrire(QStringLiteral("Screen"), QStringLiteral("WindowState"), QString::number(placement.etat));
    if (placement.etat != 2) {
        r.ecrire(QStringLiteral("Screen"), QStringLiteral("Left"), QString::number(placement.gauche));
        r.ecrire(QStringLiteral("Screen"), QStringLiteral("Top"), QString::number(placement.haut));
        r.ecrire(QStringLiteral("Screen"), QStringLiteral("Width"), QString::number(placement.largeur));
        r.ecrire(QStringLiteral("Screen"), QStringLiteral("Height"), QString::number(placement.hauteur));
    }
    r.enregistrer();
    if (BarreCommandes *outils = fenetre.cmdBar(0))
        outils->afficherBarre(QString());
    // Only the marker's own settings go.
    Reglages(Reglages::fichierDe(QStringLiteral("Quarn"))).supprimerTout();
    for (const QString &nom : FichiersTemporaires()) {
        const QString chemin = programme.dossier().fichier(nom);
        if (QFileInfo(chemin).isFile())
            QFile::remove(chemin);
    }
    LibererVerrouInstance();
    fenetre.AccepterFermeture();
    QApplication::exit(0);
}

int Main(QApplication &application, const FrmMain::FabriquePage &fabrique, const FrmMain::Fenetres &fenetres)
{
    const DossierProgramme dossier(DossierProgramme::choisir(QApplication::arguments()));
    QString erreur;
    const bool prepare = General::PreparerDossierProgramme(dossier, DossierProgramme::dossierLivre(), &erreur);

    // The texts come first, so that even the single-instance message has its text.
    QString erreurTextes;
    const bool textesLus = DeclarationLibelles::ChargerLibelles(dossier, &erreurTextes);
    const TableLibelles &lib = DeclarationLibelles::Libelles();
    if (!PrendreVerrouInstance()) {
        MessageSysteme(DeclarationLibelles::RemplacerValeur(lib[190], Programme::titre()));
        return 0;
    }
    Programme programme(dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
    {
        Reglages marqueur(Reglages::fichierDe(QStringLiteral("Quarn")));
        marqueur.ecrire(QStringLiteral("Param"), QStringLiteral("ok"), QStringLiteral("ok"));
        marqueur.enregistrer();
    }
    // The catalogue is brought to the current format before anything reads it.
    General::MettreAJourBase(programme.catalogue());

    FrmMain fenetre(programme, fabrique, fenetres);
    InstallerQuestion(programme, &fenetre, [&fenetre, &programme] { Arreter(fenetre, programme); });
    QObject::connect(&fenetre, &FrmMain::quitterDemande, &fenetre, [] { DemanderQuitter(); });
    // The end of the session stops the program without a question.
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &fenetre,
                     [&fenetre, &programme](QSessionManager &) { Arreter(fenetre, programme); });
    if (!prepare)
        Informer(erreur);
    if (!textesLus)
        Informer(erreurTextes);
    if (!fenetre.Charger(ListerApparence(dossier))) {
        fenetre.AccepterFermeture();
        return 0;
    }
    TraduireTout(fenetre);
    Partage::DefinirPlaylistAMettreAJour(true);
    Partage::DefinirNumFond(
        int(Val(
            programme.reglages().lire(QStringLiteral("Skins"), QStringLiteral("Fond"), QStringLiteral("1")).mid(6))) +
        1);
    GestionSkins::ChargerFond(dossier, Partage::NumFond());
    GestionSkins::RechargerFonds(fenetre);
    fenetre.show();
    return QApplication::exec();
}

} // namespace mMain
