// The film card's link lists: each opens its chooser, and the choice replaces the film's
// links of that kind.

#include "Base.h"
#include "CarteFilm.h"
#include "FondCentre.h"
#include "FrmModif.h"
#include "FrmModifMultiple.h"
#include "FrmModifMultipleBis.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"

void FondCentre::MisAJourListe(const QString &nom, int indice)
{
    Q_UNUSED(indice);
    const DefinitionLien *lien = DefinitionDuLien(nom);
    if (!lien || !m_carte->filmAffiche())
        return;
    if (nom == QLatin1String("STitre"))
        MisAJourListeMultipleBis(*lien);
    else if (nom == QLatin1String("Piste"))
        MisAJourListeMultipleSpecial(*lien);
    else if (lien->choix == GenreChoix::Simple)
        MisAJourListeSimple(*lien);
    else
        MisAJourListeMultiple(*lien);
}

void FondCentre::montrerChoix(GenreChoix genre)
{
    if (m_montrerChoix) {
        m_montrerChoix(genre);
        return;
    }
    std::unique_ptr<FenetreChoix> choix;
    switch (genre) {
    case GenreChoix::Simple: choix = std::make_unique<FrmModif>(m_programme, window()); break;
    case GenreChoix::Multiple: choix = std::make_unique<FrmModifMultiple>(m_programme, window()); break;
    case GenreChoix::Pistes: choix = std::make_unique<FrmModifMultipleBis>(m_programme, window()); break;
    }
    choix->exec();
    // Names added or renamed there are stored already, whatever the answer: the lists show
    // them at once.
    for (const FenetreChoix::EntreeEcrite &e : choix->entreesEcrites())
        prendreEntree(ListeDeTable(e.table), e.numero);
}

bool FondCentre::reponseChoix(const DefinitionLien &lien, const QList<qint64> &courants)
{
    Partage::DefinirClesCourantes(TexteNumeros(courants));
    Partage::DefinirCleChoisie(QStringLiteral("-1"));
    montrerChoix(lien.choix);
    return Partage::CleChoisie() != QLatin1String("-1");
}

void FondCentre::ecrireLiens(ReecritureLiens resultat, const QString &erreur)
{
    if (resultat == ReecritureLiens::Echec)
        mMain::Informer(QStringLiteral("Le choix n'a pas pu être enregistré entièrement dans le catalogue.\n") +
                        erreur);
}

void FondCentre::legendeApresChoix(const DefinitionLien &lien)
{
    const QString nom = QLatin1String(lien.bouton);
    m_carte->DefinirLegendeListe(nom, Partage::ValeurCourante());
    // The shared current film follows the card while the card shows it.
    if (Partage::CleFilmCourant() != QString::number(m_carte->numero()))
        return;
    Partage::FicheFilm film = Partage::FilmCourant();
    const QString legende = m_carte->legende(nom);
    if (nom == QLatin1String("Genre"))
        film.Genres = legende;
    else if (nom == QLatin1String("Realis"))
        film.Realisateurs = legende;
    else if (nom == QLatin1String("Acteurs"))
        film.Acteurs = legende;
    else if (nom == QLatin1String("Pays"))
        film.Pays = legende;
    else if (nom == QLatin1String("Distributeur"))
        film.Distributeurs = legende;
    Partage::DefinirFilmCourant(film);
}

void FondCentre::MisAJourListeSimple(const DefinitionLien &lien)
{
    const qint64 film = m_carte->numero();
    const QString legende = m_carte->legende(QLatin1String(lien.bouton));
    Base base = Base::ouvrir(m_programme.catalogue());
    const QList<qint64> courants = NumerosCourants(base, film, lien);
    base.fermer();
    Partage::DefinirTableModif(QLatin1String(lien.tableModif));
    Partage::DefinirValeurCourante(legende);
    if (!reponseChoix(lien, courants))
        return;
    base = Base::ouvrir(m_programme.catalogue());
    QString erreur;
    const ReecritureLiens r = ReecrireLiens(base, film, lien, NumerosChoisis(Partage::CleChoisie()), &erreur);
    base.fermer();
    ecrireLiens(r, erreur);
    if (r == ReecritureLiens::Ecrite)
        legendeApresChoix(lien);
    else if (r == ReecritureLiens::Echec)
        reafficherCarte();
}

void FondCentre::MisAJourListeMultiple(const DefinitionLien &lien)
{
    const QString legende = m_carte->legende(QLatin1String(lien.bouton));
    Partage::DefinirListeCourante(legende == Partage::PointsVides() ? QString() : legende);
    MisAJourListeSimple(lien);
}

void FondCentre::MisAJourListeMultipleBis(const DefinitionLien &lien)
{
    const qint64 film = m_carte->numero();
    Base base = Base::ouvrir(m_programme.catalogue());
    const QList<qint64> courants = NumerosCourants(base, film, lien);
    base.fermer();
    Partage::DefinirTableModif(QLatin1String(lien.tableModif));
    Partage::DefinirListeCourante(m_carte->LegendesBoutons(QStringLiteral("STitre")).join(QLatin1Char(',')));
    if (reponseChoix(lien, courants)) {
        base = Base::ouvrir(m_programme.catalogue());
        QString erreur;
        const ReecritureLiens r = ReecrireLiens(base, film, lien, NumerosChoisis(Partage::CleChoisie()), &erreur);
        base.fermer();
        ecrireLiens(r, erreur);
    }
    reafficherCarte();
}

void FondCentre::MisAJourListeMultipleSpecial(const DefinitionLien &lien)
{
    const qint64 film = m_carte->numero();
    Base base = Base::ouvrir(m_programme.catalogue());
    const QList<PisteAudio> courantes = PistesCourantes(base, film);
    base.fermer();
    Partage::DefinirTableModif(QLatin1String(lien.tableModif));
    Partage::DefinirListeCourante(m_carte->LegendesBoutons(QStringLiteral("Piste")).join(QLatin1Char('#')));
    Partage::DefinirClesCourantes(TextePistes(courantes));
    Partage::DefinirCleChoisie(QStringLiteral("-1"));
    montrerChoix(GenreChoix::Pistes);
    if (Partage::CleChoisie() != QLatin1String("-1")) {
        base = Base::ouvrir(m_programme.catalogue());
        QString erreur;
        const ReecritureLiens r = ReecrirePistes(base, film, PistesChoisies(Partage::CleChoisie()), &erreur);
        base.fermer();
        ecrireLiens(r, erreur);
    }
    reafficherCarte();
}

void FondCentre::reafficherCarte()
{
    if (!m_carte->filmAffiche())
        return;
    afficherFilm(m_carte->numero());
    m_carte->ActiverInfoFilm();
    m_carte->ActiverSupportFilm();
}
