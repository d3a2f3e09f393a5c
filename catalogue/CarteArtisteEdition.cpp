// The artist card's in-place editing: the text boxes written as the user types, the birth
// date picked in the calendar, links and trailers opened or chosen, the two photos, the tabs.

#include "Base.h"
#include "BoutonRuban.h"
#include "BoutonValeur.h"
#include "CarteArtiste.h"
#include "EcrituresCarte.h"
#include "FichiersEtLiens.h"
#include "ImagesCatalogue.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>

// Runs once, from the constructor. A second call would connect everything again, so each edit
// would be handled twice and the trailer boxes would gain a second action.
void CarteArtiste::connecterEdition()
{
    // Passing the card as context ends these connections when the card is destroyed, so the
    // captured this is not used after it.
    const auto surClic = [this](const QString &nom, std::function<void()> action) {
        SurClicPresse(trouver<BoutonRuban>(nom), this, std::move(action));
    };
    surClic(QStringLiteral("DNaiss"), [this] {
        const QString date = TrimVb(trouver<BoutonValeur>(QStringLiteral("DNaiss"))->Legende());
        // The placeholder becomes an invalid QDate, which tells the receiver that no date is set.
        emit dateDemandee(date == TrimVb(Partage::PointsVides()) ? QDate() : LireDate(date));
    });
    for (int i = 0; i < 2; ++i) {
        surClic(NomIndice("B_Actions", i), [this, i] { B_Actions_Click(i); });
        surClic(NomIndice("B_AArtiste", i), [this, i] { B_AArtiste_Click(i); });
        surClic(NomIndice("B_B", i), [this, i] { B_B_Click(i); });
        // The choose button lies under its box: the box offers it at its end too.
        auto *boite = trouver<QLineEdit>(NomIndice("BA", i));
        QAction *choisir = boite->addAction(QIcon(ImageParcourir()), QLineEdit::TrailingPosition);
        choisir->setObjectName(NomIndice("ParcourirBA", i));
        auto *bouton = trouver<BoutonRuban>(NomIndice("B_B", i));
        // The action presses the real button, so both ways in run the same SurClicPresse handler.
        connect(choisir, &QAction::triggered, bouton, &QAbstractButton::click);
    }
    for (int i = 0; i < 2; ++i) {
        connect(m_onglets[size_t(i)], &QAbstractButton::clicked, this, [this, i] {
            // The tab is released after each click; which tab is chosen is shown by its picture,
            // read from the settings, and not by a pressed state.
            if (m_onglets[size_t(i)]->Value())
                OngletA_Click(i);
            m_onglets[size_t(i)]->setValue(false);
            peindreOnglets();
        });
        connect(m_onglets[size_t(i)], &BoutonRuban::entree, this, [this, i] {
            m_ongletSurvole = i;
            peindreOnglets();
        });
        connect(m_onglets[size_t(i)], &BoutonRuban::sortie, this, [this, i] {
            // If the pointer's entry into the other tab is reported before this exit, the newer
            // index must not be erased.
            if (m_ongletSurvole == i)
                m_ongletSurvole = -1;
            peindreOnglets();
        });
    }
    // The user's edits only: the loader's setText is no edit, and it fills the long texts
    // with their signals blocked.
    const std::pair<const char *, ChampArtiste> boites[] = {{"Lieu", ChampArtiste::Lieu},
                                                            {"Liens(0)", ChampArtiste::Site1},
                                                            {"Liens(1)", ChampArtiste::Site2},
                                                            {"BA(0)", ChampArtiste::BA1},
                                                            {"BA(1)", ChampArtiste::BA2}};
    for (const auto &[nom, champ] : boites) {
        auto *e = trouver<QLineEdit>(QLatin1String(nom));
        connect(e, &QLineEdit::textEdited, this, [this, e, champ](const QString &texte) { editer(e, champ, texte); });
    }
    for (const auto &[nom, champ] : {std::pair{"Biog", ChampArtiste::Bio}, std::pair{"Obs", ChampArtiste::Observ}}) {
        auto *t = trouver<QPlainTextEdit>(QLatin1String(nom));
        // textChanged carries no text, so the whole content is read at each change.
        connect(t, &QPlainTextEdit::textChanged, this, [this, t, champ] { editer(t, champ, t->toPlainText()); });
    }
}

// Guards each write. With a director (code 2) on the card while the list setting is "1", nothing
// is written. A missing setting counts as "1", the actors.
bool CarteArtiste::ecritureAutorisee() const
{
    // Only "1" (actors) or "2" (directors), and only the list of the artist on the card.
    const QString liste =
        TrimVb(m_programme.reglages().lire(QStringLiteral("Liste"), QStringLiteral("ListeIndex"), QStringLiteral("1")));
    return m_numero > 0 && TableDeCode(m_code) && liste == QString::number(m_code);
}

// Code, number and value are copied into the closure, so a write that runs later still goes to the
// artist it was typed for, even if the card has moved on.
CarteArtiste::Ecriture CarteArtiste::ecriture(ChampArtiste champ, const QString &valeur) const
{
    return [code = m_code, numero = m_numero, champ, valeur](Base &base, QString *erreur) {
        return EcrireChampArtiste(base, code, numero, champ, valeur, erreur);
    };
}

// The code is part of the name because an actor and a director may bear the same number: "1-42"
// and "2-42" are two artists.
QString CarteArtiste::cible() const
{
    return m_numero > 0 ? QStringLiteral("%1-%2").arg(m_code).arg(m_numero) : QString();
}

// Without permission the write is not even tried. The result tells the caller whether it may show
// the new value.
bool CarteArtiste::ecrire(ChampArtiste champ, const QString &valeur)
{
    return ecritureAutorisee() && m_ecritures->ecrire(ecriture(champ, valeur));
}

// Hands one edit to m_ecritures with four things: the text as typed, the write itself with the
// trimmed value, a test that the artist still exists, and what to do with the buttons afterwards.
void CarteArtiste::editer(QWidget *boite, ChampArtiste champ, const QString &texte)
{
    if (!ecritureAutorisee())
        return;
    const QString valeur = TrimVb(texte);
    const int i = champ == ChampArtiste::Site2 || champ == ChampArtiste::BA2 ? 1 : 0;
    // Written later, the value goes to its artist only while the artist is in the catalogue.
    const std::optional<TableArtiste> t = TableDeCode(m_code);
    // t holds a value here, as ecritureAutorisee has just checked TableDeCode for the same code;
    // the closure below dereferences it without a test.
    const qint64 numero = m_numero;
    // SQL cannot bind table and column names, so they are put into the text through Identifiant,
    // while the number is bound. No row gives an invalid value, hence false.
    const auto present = [t, numero](Base &base) {
        return base
            .valeur(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                        .arg(Identifiant(t->table), Identifiant(t->colonneCle)),
                    {numero})
            .isValid();
    };
    // The callback may outlive the card or run once it shows somebody else, so it holds a guarded
    // pointer and the artist's name to compare with.
    const QPointer<CarteArtiste> carte(this);
    const QString artiste = cible();
    m_ecritures->ecrireChamp(artiste, boite, texte, ecriture(champ, valeur), present,
                             [carte, artiste, champ, i, valeur] {
                                 // The buttons that follow the box, while the card shows that artist.
                                 if (!carte || carte->cible() != artiste)
                                     return;
                                 if (champ == ChampArtiste::Site1 || champ == ChampArtiste::Site2)
                                     carte->trouver<QWidget>(NomIndice("B_Actions", i))->setEnabled(!valeur.isEmpty());
                                 if (champ == ChampArtiste::BA1 || champ == ChampArtiste::BA2)
                                     for (const char *b : {"B_B", "B_AArtiste"})
                                         carte->trouver<QWidget>(NomIndice(b, i))->setEnabled(!valeur.isEmpty());
                             });
}

// Opens what the box holds now, even if that text is not written yet. Another index is ignored.
void CarteArtiste::B_Actions_Click(int i)
{
    if (i == 0 || i == 1)
        OuvrirFichierOuLien(trouver<QLineEdit>(NomIndice("Liens", i))->text());
}

void CarteArtiste::B_AArtiste_Click(int i)
{
    if (i == 0 || i == 1)
        OuvrirFichierOuLien(trouver<QLineEdit>(NomIndice("BA", i))->text());
}

// Needs an artist on the card. A cancelled choice or a path that is too long leaves the box as it
// was.
void CarteArtiste::B_B_Click(int i)
{
    if (m_numero <= 0 || i < 0 || i > 1)
        return;
    auto *boite = trouver<QLineEdit>(NomIndice("BA", i));
    const QString chemin = ChoisirFichier(m_info->window(), FiltresVideos(), TrimVb(boite->text()));
    if (chemin.isEmpty())
        return;
    if (CheminTropLong(chemin)) {
        mMain::Informer(kMessageCheminTropLong);
        return;
    }
    boite->setText(chemin);
    boite->setCursorPosition(0);
    // setText does not emit textEdited, so the chosen path has to be passed to editer by hand.
    editer(boite, i == 0 ? ChampArtiste::BA1 : ChampArtiste::BA2, chemin);
}

// The caption changes only after the write succeeded, so the card does not show a date the
// catalogue refused. An invalid date changes nothing.
void CarteArtiste::DefinirDateNaissance(const QDate &date)
{
    if (!date.isValid() || !ecritureAutorisee())
        return;
    const QString texte = DateStockee(date);
    if (ecrire(ChampArtiste::DateNaissance, texte))
        trouver<BoutonValeur>(QStringLiteral("DNaiss"))->setLegende(texte);
}

// Reading and placing are separate steps: the image stays in m_images, and Disposer can fit it to
// a new layout through ajusterPhoto alone.
void CarteArtiste::afficherPhoto(int i, const QString &chemin)
{
    m_images[size_t(i)] = LireImageCadre(chemin, m_disposition.zone(NomIndice("Cadre", i)));
    ajusterPhoto(i);
}

void CarteArtiste::ajusterPhoto(int i)
{
    PlacerPhoto(m_photo[size_t(i)], m_images[size_t(i)], m_pasPhoto, m_disposition.zone(NomIndice("Cadre", i)));
}

// Viewing (3) is open even when writing is not allowed; other actions need permission.
void CarteArtiste::VisuPhoto_Click(int action, int k)
{
    if (k < 0 || k > 1 || (action != 3 && !ecritureAutorisee()))
        return;
    const ChampArtiste champ = k == 0 ? ChampArtiste::Photo1 : ChampArtiste::Photo2;
    // The lambda captures by reference, so it must not be kept beyond this call.
    ActionPhoto(action, m_photo[size_t(k)], m_images[size_t(k)], m_pasPhoto, m_disposition.zone(NomIndice("Cadre", k)),
                [&](const QString &chemin) { return ecrire(champ, chemin); });
}

int CarteArtiste::ongletSauve() const
{
    return int(m_programme.reglages().lireEntier(QStringLiteral("Settings"), QStringLiteral("OngletA"), 0, 0, 1));
}

void CarteArtiste::OngletA_Click(int i)
{
    if (i != 0 && i != 1)
        return;
    for (int k = 0; k < 2; ++k) {
        QPalette p = m_onglets[size_t(k)]->palette();
        p.setColor(QPalette::ButtonText, k == i ? QColor(Qt::white) : QColor(Qt::black));
        m_onglets[size_t(k)]->setPalette(p);
    }
    m_info->setVisible(i == 1);
    m_photos->setVisible(i == 0);
    // Saved before the repaint, because peindreOnglets reads the chosen tab back from the
    // settings.
    m_programme.reglages().ecrire(QStringLiteral("Settings"), QStringLiteral("OngletA"), QString::number(i));
    peindreOnglets();
}

// Mind the field names: survol is drawn on the chosen tab and bas on the one under the pointer.
// The chosen tab is tested first, so hovering does not change it.
void CarteArtiste::peindreOnglets()
{
    // Nothing to draw until ChargerOnglets has supplied the pictures.
    if (m_imagesOnglet.normal.isNull())
        return;
    // The saved tab shows its selected picture; another one under the pointer its hover picture.
    const int choisi = ongletSauve();
    for (int i = 0; i < 2; ++i)
        m_onglets[size_t(i)]->setPicture(i == choisi            ? m_imagesOnglet.survol
                                         : i == m_ongletSurvole ? m_imagesOnglet.bas
                                                                : m_imagesOnglet.normal);
}

bool CarteArtiste::eventFilter(QObject *objet, QEvent *evenement)
{
    for (int i = 0; i < 2; ++i) {
        if (objet != m_photo[size_t(i)] || !m_photo[size_t(i)]->isEnabled())
            continue;
        // The cast comes before the type is known, so souris may be read only after the type test
        // on the left of each && has passed. The event is not consumed.
        auto *souris = static_cast<QMouseEvent *>(evenement);
        if (evenement->type() == QEvent::MouseButtonRelease && souris->button() == Qt::RightButton)
            emit photoClicDroit(i, souris->globalPosition().toPoint());
        else if (evenement->type() == QEvent::MouseButtonDblClick && souris->button() == Qt::LeftButton)
            emit photoDoubleClic(i);
    }
    return QObject::eventFilter(objet, evenement);
}
