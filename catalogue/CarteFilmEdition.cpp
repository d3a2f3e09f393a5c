// The film card's in-place editing: text fields written as the user types (numbers once
// typed whole), value buttons that cycle, the trailer and music choosers and openers, the
// link lists' clicks.

#include "BarreQualite.h"
#include "Base.h"
#include "BoutonValeur.h"
#include "CarteFilm.h"
#include "EcrituresCarte.h"
#include "EditionListes.h"
#include "FichiersEtLiens.h"
#include "ImagesCatalogue.h"
#include "Libelles.h"
#include "LiensFiche.h"
#include "Programme.h"
#include "Questions.h"
#include "SaisieAchevee.h"
#include "Vb.h"

#include <QAction>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>

#include <algorithm>

namespace {

// The box whose text a trailer or music button (0 to 3) chooses or opens.
QString boiteDuBouton(int i) { return i < 2 ? NomIndice("BaFilm", i) : NomIndice("Musique", i - 2); }

// The button that opens what a box names, enabled while the box holds something.
QString boutonDeLaBoite(ChampFiche champ)
{
    // The buttons keep their own numbering: the two link boxes are opened by B_Actions 5 and 6,
    // the trailer boxes by B_AFilm 0 and 1, the music boxes by B_AFilm 2 and 3. An empty name
    // tells editer that the field has no button to enable.
    switch (champ) {
    case ChampFiche::LiensFilm0: return QStringLiteral("B_Actions(5)");
    case ChampFiche::LiensFilm1: return QStringLiteral("B_Actions(6)");
    case ChampFiche::BaFilm0: return QStringLiteral("B_AFilm(0)");
    case ChampFiche::BaFilm1: return QStringLiteral("B_AFilm(1)");
    case ChampFiche::Musique0: return QStringLiteral("B_AFilm(2)");
    case ChampFiche::Musique1: return QStringLiteral("B_AFilm(3)");
    default: return {};
    }
}

} // namespace

// Looks the controls up by name, so every control named here has to be registered in m_parNom
// before this runs.
void CarteFilm::connecterEdition()
{
    const auto surClic = [this](const QString &nom, std::function<void()> action) {
        SurClicPresse(trouver<BoutonRuban>(nom), this, std::move(action));
    };
    surClic(QStringLiteral("Couleur"), [this] { Couleur_Click(); });
    surClic(QStringLiteral("FVideo"), [this] { FVideo_Click(); });
    surClic(QStringLiteral("Standard"), [this] { Standard_Click(); });
    for (int i = 0; i < 4; ++i) {
        surClic(NomIndice("B_A", i), [this, i] { B_A_Click(i); });
        surClic(NomIndice("B_AFilm", i), [this, i] { B_AFilm_Click(i); });
    }
    for (int i : {5, 6})
        surClic(NomIndice("B_Actions", i), [this, i] { B_Actions_Click(i); });
    // The choose buttons lie under their boxes: each box also offers its chooser at its end.
    for (int i = 0; i < 4; ++i) {
        QAction *choisir =
            trouver<QLineEdit>(boiteDuBouton(i))->addAction(QIcon(ImageParcourir()), QLineEdit::TrailingPosition);
        choisir->setObjectName(NomIndice("Parcourir", i));
        auto *bouton = trouver<BoutonRuban>(NomIndice("B_A", i));
        // The action inside the box clicks the real button, so both ways in reach B_A_Click.
        // QAbstractButton::click does nothing on a disabled button, so the action has no effect
        // while its B_A button is disabled.
        connect(choisir, &QAction::triggered, bouton, &QAbstractButton::click);
    }
    // These lists have a single button each, hence the index -1, which also spares them the search
    // among the track or subtitle buttons after the chooser.
    for (const char *nom : {"Coll", "Genre", "Realis", "Acteurs", "Pays", "Distributeur", "Musicien", "Scenariste",
                            "Producteur", "Monteur", "Decorateur", "Costumier", "EffSpe", "FCinema"})
        connecterListe(trouver<BoutonValeur>(QLatin1String(nom)), QLatin1String(nom), -1);
}

// The button stays pressed while the receiver of listeDemandee runs its chooser, then is released
// here. That receiver may rebuild the track or subtitle buttons, so the button is held through a
// QPointer.
void CarteFilm::connecterListe(BoutonValeur *bouton, const QString &nom, int indice)
{
    QPointer<BoutonValeur> b(bouton);
    connect(bouton, &QAbstractButton::clicked, this, [this, b, nom, indice] {
        if (!b->Value())
            return;
        emit listeDemandee(nom, indice);
        // A subtitle or track button is released only if it is still on the card.
        const auto &boutons = nom == QLatin1String("Piste") ? m_pistes : m_sousTitres;
        // The null test comes first, then the search goes by pointer and not by indice, because
        // after a removal the same index can belong to another button.
        if (b && (indice < 0 || std::find(boutons.begin(), boutons.end(), b.data()) != boutons.end()))
            b->setValue(false);
    });
}

// The shared record is copied, changed by maj and stored back whole. The key is compared as
// decimal text (film 12 matches "12"), so a write that completes after the user has moved to
// another film leaves that film's record alone.
void CarteFilm::majFilmCourant(qint64 film, const std::function<void(Partage::FicheFilm &)> &maj)
{
    if (film <= 0 || Partage::CleFilmCourant() != QString::number(film))
        return;
    Partage::FicheFilm fiche = Partage::FilmCourant();
    maj(fiche);
    Partage::DefinirFilmCourant(fiche);
}

// The value buttons call this before touching their caption or Tag, and leave both as they were
// when it returns false.
bool CarteFilm::ecrire(ChampFiche champ, const QString &valeur)
{
    const qint64 film = m_numero;
    return m_ecritures->ecrire([film, champ, valeur](Base &base, QString *erreur) {
        return EcrireChampFiche(base, film, champ, valeur, erreur);
    });
}

// The film number is taken by value because the write may run once the card shows another film.
// The box's text is read at the time of the call, so a caller that normalises it must set it in
// the box first.
EcrituresCarte::Issue CarteFilm::ecrireSaisie(const QString &nom, ChampFiche champ, const QString &valeur,
                                              std::function<void()> ensuite)
{
    const qint64 film = m_numero;
    return m_ecritures->ecrireChamp(
        QString::number(film), trouver<QWidget>(nom), texte(nom),
        [film, champ, valeur](Base &base, QString *erreur) {
            return EcrireChampFiche(base, film, champ, valeur, erreur);
        },
        // Written later, it goes to its film only while that film is in the catalogue.
        [film](Base &base) {
            return base.valeur(QStringLiteral("SELECT 1 FROM LFilms WHERE NFilm = ? LIMIT 1"), {film}).isValid();
        },
        std::move(ensuite));
}

// The history is written exactly as typed, the medium's name goes through the homonym test, and
// the other fields are stored as ValeurAStocker gives them. What must follow a successful write is
// passed as a callback, since the write can be deferred.
void CarteFilm::editer(const QString &nom)
{
    const std::optional<ChampFiche> champ = ChampDuControle(nom);
    if (!champ || !filmAffiche())
        return;
    const QString texte = this->texte(nom);
    const qint64 film = m_numero;
    switch (*champ) {
    case ChampFiche::Hist:
        ecrireSaisie(nom, *champ, texte,
                     [this, film, texte] { majFilmCourant(film, [&](Partage::FicheFilm &f) { f.Histoire = texte; }); });
        return;
    case ChampFiche::Nom: {
        // A film without a medium changes only the card.
        Base base = Base::ouvrir(m_programme.catalogue());
        const std::optional<qint64> support = RechercheNSupport(base, m_numero);
        // The flag is computed afresh at each edit. If another medium is called "DVD 1", typing
        // "DVD 12" holds the name back at "DVD 1", then clears the flag and writes at the next
        // character.
        const QString valeur = ValeurAStocker(*champ, texte);
        // Another medium's name waits until it is typed whole: then the user is asked.
        m_nomRetenu = support && AutreSupportNomme(base, *support, valeur).has_value();
        base.fermer();
        if (support && !m_nomRetenu)
            ecrireSaisie(nom, *champ, valeur, [this, medium = *support, valeur] {
                Partage::DefinirMediasAMettreAJour(-1);
                emit supportRenomme(medium, valeur);
            });
        return;
    }
    default: break;
    }
    const QString valeur = ValeurAStocker(*champ, texte);
    ecrireSaisie(nom, *champ, valeur);
    // The button follows the value to be stored, not the raw text: whatever is stored as empty
    // disables it.
    const QString bouton = boutonDeLaBoite(*champ);
    if (!bouton.isEmpty())
        trouver<QWidget>(bouton)->setEnabled(!valeur.isEmpty());
}

// Every field other than the name is treated as a number here, so only the duration, year and
// medium name boxes should end up in this method.
void CarteFilm::acheverChamp(const QString &nom)
{
    const std::optional<ChampFiche> champ = ChampDuControle(nom);
    auto *e = trouver<QLineEdit>(nom);
    if (!champ || !e || !filmAffiche())
        return;
    if (*champ == ChampFiche::Nom)
        acheverNomSupport(e);
    else
        acheverNombre(*champ, e);
}

// The box's "Tag" property holds the last value accepted. Text that is not a number brings that
// value back and writes nothing.
void CarteFilm::acheverNombre(ChampFiche champ, QLineEdit *e)
{
    const std::optional<int> nombre = NombreSaisi(e->text());
    if (!nombre) {
        mMain::Informer(kMessageNumerique);
        e->setText(e->property("Tag").toString());
        return;
    }
    const QString valeur = QString::number(*nombre);
    const qint64 film = m_numero;
    // The box shows the number as it is stored ("0120" is 120).
    e->setText(valeur);
    const auto issue = ecrireSaisie(e->objectName(), champ, valeur, [this, film, champ, valeur] {
        majFilmCourant(film, [&](Partage::FicheFilm &f) { (champ == ChampFiche::Duree ? f.Duree : f.Annee) = valeur; });
    });
    // Tag is read after retablir and before the new number is put in it, so the refused number
    // cannot come back. Any other issue, a write kept for later included, counts as accepted and
    // moves Tag on.
    if (issue == EcrituresCarte::Issue::Refusee) {
        // The catalogue's value again, the refusal told.
        m_ecritures->retablir(e);
        e->setText(e->property("Tag").toString());
        return;
    }
    e->setProperty("Tag", valeur);
}

// When the name was not held back, editer has already dealt with it as it was typed, and only Tag
// has to catch up.
void CarteFilm::acheverNomSupport(QLineEdit *e)
{
    const QString valeur = ValeurAStocker(ChampFiche::Nom, e->text());
    if (!m_nomRetenu) {
        e->setProperty("Tag", valeur);
        return;
    }
    m_nomRetenu = false;
    // "Oui" gives the name all the same; otherwise the medium keeps the name it had.
    const bool oui = mMain::DemanderConfirmation(QuestionSupportHomonyme(valeur));
    // Going back to the old name needs a write as well, because the beginnings of the new one may
    // already be stored. Going from "Box" to a taken "DVD 1" can have written "D" and "DV" on the
    // way, so "Box" is written again.
    const QString nom = oui ? valeur : e->property("Tag").toString();
    Base base = Base::ouvrir(m_programme.catalogue());
    // The medium is looked up again after the question, and nothing is written if the film no
    // longer has one.
    const std::optional<qint64> support = RechercheNSupport(base, m_numero);
    base.fermer();
    if (!support)
        return;
    e->setText(nom);
    e->setProperty("Tag", nom);
    ecrireSaisie(e->objectName(), ChampFiche::Nom, nom, [this, medium = *support, nom] {
        Partage::DefinirMediasAMettreAJour(-1);
        emit supportRenomme(medium, nom);
    });
}

// Must run while m_numero is still the old film, because the writes started from the boxes take
// their film from it.
void CarteFilm::finirSaisies()
{
    // Testing the number beforehand keeps acheverNombre from showing its message in the middle of
    // a change of film: text it would reject is abandoned instead.
    const auto nombreAPrendre = [](const SaisieAchevee *s) {
        return s->enCours() && ChampNombre(ChampDuControle(s->champ()->objectName())) &&
               NombreSaisi(s->champ()->text());
    };
    // The catalogue is asked only when a number waits: the card changes film at every click.
    bool filmPresent = false;
    if (filmAffiche() && std::any_of(m_saisies.cbegin(), m_saisies.cend(), nombreAPrendre)) {
        Base base = Base::ouvrir(m_programme.catalogue());
        filmPresent =
            base.valeur(QStringLiteral("SELECT count(*) FROM LFilms WHERE NFilm = ?"), {m_numero}).toInt() > 0;
    }
    for (SaisieAchevee *s : m_saisies) {
        if (!s->enCours())
            continue;
        if (filmPresent && nombreAPrendre(s))
            s->achever();
        else
            s->abandonner();
    }
    // A name held back for this film's medium must not raise the question on the next film's name
    // box.
    m_nomRetenu = false;
}

void CarteFilm::Qualite_Click()
{
    auto *barre = trouver<BarreQualite>(QStringLiteral("Qualite"));
    if (!filmAffiche())
        return;
    const int qualite = QualiteSuivante(barre->qualite());
    if (!ecrire(ChampFiche::Qualite, QString::number(qualite)))
        return;
    barre->setQualite(qualite);
    barre->setAccessibleName(QualiteAffichee(qualite).infobulle.trimmed());
}

// Tag carries the current code as text and the next code is worked out from it, so caption and Tag
// change together, and only after the write has succeeded.
void CarteFilm::Couleur_Click()
{
    auto *b = trouver<BoutonValeur>(QStringLiteral("Couleur"));
    const int code = CouleurSuivante(b->Tag());
    if (!filmAffiche() || !ecrire(ChampFiche::Couleur, QString::number(code)))
        return;
    b->setLegende(CouleurAffichee(code, DeclarationLibelles::Libelles()));
    b->setTag(QString::number(code));
}

void CarteFilm::FVideo_Click()
{
    auto *b = trouver<BoutonValeur>(QStringLiteral("FVideo"));
    const int code = FormatVideoSuivant(b->Tag());
    if (!filmAffiche() || !ecrire(ChampFiche::FVideo, QString::number(code)))
        return;
    b->setLegende(FormatVideoAffiche(code));
    b->setTag(QString::number(code));
}

// The standard is stored only if the film has a medium. The caption therefore moves on in two
// cases: no medium, or a successful write.
void CarteFilm::Standard_Click()
{
    auto *b = trouver<BoutonValeur>(QStringLiteral("Standard"));
    const int code = StandardSuivant(b->Tag());
    if (!filmAffiche())
        return;
    // Without a medium the caption cycles and nothing is stored.
    Base base = Base::ouvrir(m_programme.catalogue());
    const bool support = RechercheNSupport(base, m_numero).has_value();
    base.fermer();
    if (support && !ecrire(ChampFiche::Standard, QString::number(code)))
        return;
    b->setLegende(StandardAffiche(code));
    b->setTag(QString::number(code));
}

// For i = 2 the box is Musique(0), the filter is the music one, and the final call to editer
// writes the path and enables B_AFilm(2). A cancelled choice or a path that is too long leaves the
// box untouched.
void CarteFilm::B_A_Click(int i)
{
    if (!filmAffiche() || i < 0 || i > 3)
        return;
    auto *boite = trouver<QLineEdit>(boiteDuBouton(i));
    const QString chemin =
        ChoisirFichier(m_ss->window(), i < 2 ? FiltresVideos() : QStringList{kFiltreMusiques}, TrimVb(boite->text()));
    if (chemin.isEmpty())
        return;
    if (CheminTropLong(chemin)) {
        mMain::Informer(kMessageCheminTropLong);
        return;
    }
    boite->setText(chemin);
    // Brings the start of a long path into view rather than its end.
    boite->setCursorPosition(0);
    editer(boite->objectName());
}

// Opens whatever the box shows at that moment, whether or not its write has gone through yet.
void CarteFilm::B_AFilm_Click(int i)
{
    if (i >= 0 && i <= 3)
        OuvrirFichierOuLien(texte(boiteDuBouton(i)));
}

void CarteFilm::B_Actions_Click(int i)
{
    if (i == 5 || i == 6)
        OuvrirFichierOuLien(texte(NomIndice("LiensFilm", i - 5)));
}

void CarteFilm::DefinirLegendeListe(const QString &nom, const QString &legende)
{
    auto *b = trouver<BoutonValeur>(nom);
    if (!b)
        return;
    // No names: the empty marker, as the loaders show it.
    const QString texte = legende.isEmpty() ? Partage::PointsVides() : legende;
    b->setLegende(texte);
    // The empty marker gets no tooltip, so one left from an earlier caption is cleared.
    b->setToolTip(texte == Partage::PointsVides() ? QString() : texte);
}

// Any name other than "Piste" yields the subtitles. The captions keep the order of the buttons,
// and buttons that are blank or show the empty marker are skipped, so a position in the result
// need not be a button's index.
QStringList CarteFilm::LegendesBoutons(const QString &nom) const
{
    QStringList legendes;
    for (const BoutonValeur *b : nom == QLatin1String("Piste") ? m_pistes : m_sousTitres)
        if (b->Legende() != Partage::PointsVides() && !b->Legende().isEmpty())
            legendes << b->Legende();
    return legendes;
}
