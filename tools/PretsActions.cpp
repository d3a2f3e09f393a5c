// The loans page's actions: borrowers entered, modified and removed, media lent and
// returned, loan dates, the mail link and the jump to the catalogue.
#include "BoutonRuban.h"
#include "Courrier.h"
#include "Libelles.h"
#include "ModeleEmprunts.h"
#include "PanelDatePret.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Pavonet.h"
#include "Prets.h"
#include "Programme.h"
#include "Questions.h"
#include "Vb.h"
#include "VueColonne.h"

#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>

void Prets::BoutonPret(int n)
{
    chargerUneFois();
    if (n < 0 || n > 4)
        return;
    // While the date panel is open the rest of the page is out of reach.
    if (m_panelPret->isVisible())
        return;
    BoutonRuban *bouton = m_boutons[size_t(n)];
    bouton->setValue(true);
    switch (n) {
    case 0: nouvelEmprunteur(); break;
    case 1: modifierEmprunteur(); break;
    case 2: supprimerEmprunteur(); break;
    case 3: preter(); break;
    default: rendre(); break;
    }
    bouton->setValue(false);
}

void Prets::nouvelEmprunteur()
{
    m_modeSaisie = 1;
    activerBoites(true);
    viderBoites();
    colorerBoites(Qt::white);
    m_email->setEnabled(true);
    m_ok->setEnabled(true);
    m_txt[0]->setFocus();
}

void Prets::modifierEmprunteur()
{
    if (!numeroChoisi(1))
        return;
    m_modeSaisie = 2;
    activerBoites(true);
    colorerBoites(Qt::cyan);
    m_email->setEnabled(true);
    Emprunteur_Click();
    m_ok->setEnabled(true);
    m_txt[0]->setFocus();
}

void Prets::supprimerEmprunteur()
{
    if (!numeroChoisi(1) || !mMain::DemanderConfirmation(Lib()[195]))
        return;
    activerBoites(false);
    viderBoites();
    m_email->setEnabled(false);
    m_txt[4]->setEnabled(true);
    const bool supprime = MajPersonnePret(ModePersonne::Suppression);
    // Whatever was being typed was about him: the entry ends with him.
    m_modeSaisie = 0;
    m_listes[1]->setEnabled(true);
    m_ok->setEnabled(false);
    if (!supprime) {
        // He is still there: the page shows him again as stored.
        Emprunteur_Click();
        return;
    }
    for (int n = 1; n <= 4; ++n)
        etatCommande(n, false);
    ChargerListeP();
}

void Prets::preter()
{
    const int ligne = ligneChoisie(0);
    const std::optional<qint64> emprunteur = numeroChoisi(1);
    if (ligne < 0 || !emprunteur || !mMain::DemanderConfirmation(Lib()[196]))
        return;
    const ElementEmprunt support = *m_modeles[0]->element(ligne);
    const IssuePret issue = m_registre.MajPret(support.numero, QString::number(*emprunteur), QString());
    if (!issue.ok) {
        signaler(issue);
        ChargerListeP();
        return;
    }
    // One row moves: the list then reads as a reload would.
    m_modeles[2]->Ajouter(support);
    m_modeles[0]->Retirer(ligne);
    choisirLigne(0, -1);
    if (m_modeles[0]->nombre() == 0)
        etatCommande(3, false);
    RetaillerListe();
}

void Prets::rendre()
{
    const int ligne = ligneChoisie(2);
    if (ligne < 0 || !mMain::DemanderConfirmation(Lib()[197]))
        return;
    const ElementEmprunt support = *m_modeles[2]->element(ligne);
    const IssuePret issue = m_registre.MajPret(support.numero, QString(), QString());
    if (!issue.ok) {
        signaler(issue);
        ChargerListeP();
        if (const std::optional<qint64> emprunteur = numeroChoisi(1))
            ChargerListePrets(*emprunteur);
        return;
    }
    m_modeles[2]->Retirer(ligne);
    choisirLigne(2, -1);
    m_modeles[0]->Inserer(support);
    // No lent medium is chosen any more: no date to show or to change, no loan to end.
    m_txt[4]->clear();
    m_modifDate->setEnabled(false);
    etatCommande(4, false);
    RetaillerListe();
}

void Prets::OK_Click()
{
    if (m_modeSaisie == 1 || (m_modeSaisie == 2 && numeroChoisi(1))) {
        if (m_txt[0]->text().trimmed().isEmpty()) {
            mMain::Informer(Lib()[198]);
            m_txt[0]->setFocus();
            return;
        }
        const bool modification = m_modeSaisie == 2;
        // A failed write keeps the entry open: nothing typed is lost.
        if (!MajPersonnePret(modification ? ModePersonne::Modification : ModePersonne::Ajout))
            return;
        if (modification)
            etatCommande(1, false);
    }
    finirSaisie();
}

bool Prets::MajPersonnePret(ModePersonne mode)
{
    const std::optional<qint64> choisi = numeroChoisi(1);
    const FichePret fiche{m_txt[0]->text(), m_txt[1]->text(), m_txt[2]->text(), m_txt[3]->text()};
    const IssuePret issue = m_registre.MajPersonnePret(choisi.value_or(0), mode, fiche);
    if (!issue.ok) {
        signaler(issue);
        return false;
    }
    m_modeles[2]->Vider();
    m_txt[4]->clear();
    m_modifDate->setEnabled(false);
    etatCommande(4, false);
    switch (mode) {
    case ModePersonne::Ajout:
        // Listed once stored, at the end until the list is read again.
        m_modeles[1]->Ajouter({issue.numero, fiche.nom, TrimVb(fiche.nom)});
        Emprunteur_Click();
        break;
    case ModePersonne::Modification: m_modeles[1]->DefinirTexte(ligneChoisie(1), TrimVb(fiche.nom)); break;
    case ModePersonne::Suppression:
        m_modeles[1]->Retirer(ligneChoisie(1));
        choisirLigne(1, -1);
        break;
    }
    return true;
}

void Prets::finirSaisie()
{
    activerBoites(false);
    viderBoites();
    m_email->setEnabled(false);
    m_txt[4]->setEnabled(true);
    m_modeSaisie = 0;
    m_boutons[5]->setEnabled(false);
    m_listes[1]->setEnabled(true);
}

void Prets::activerBoites(bool oui)
{
    for (QLineEdit *t : m_txt)
        t->setEnabled(oui);
    // The borrowers stay put while one is typed, so the entry cannot change hands.
    m_listes[1]->setEnabled(!oui);
}

void Prets::viderBoites()
{
    for (QLineEdit *t : m_txt)
        t->clear();
}

void Prets::colorerBoites(const QColor &couleur)
{
    // The four boxes of the borrower; the loan's date box keeps its own look.
    for (int i = 0; i < 4; ++i) {
        QLineEdit *t = m_txt[size_t(i)];
        QPalette p = t->palette();
        for (const QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            p.setColor(g, QPalette::Text, couleur);
        t->setPalette(p);
    }
}

void Prets::signaler(const IssuePret &issue)
{
    if (!issue.ok)
        mMain::Informer(issue.erreur);
}

// ---------------------------------------------------------------- loan date

void Prets::ModifDate_Click()
{
    chargerUneFois();
    if (!numeroChoisi(2))
        return;
    const CadrePret place =
        CentrerPanelPret(TwipsDepuisPixels(fondCentre()->width()), TwipsDepuisPixels(fondCentre()->height()));
    m_panelPret->setGeometry(EnPixels(place));
    m_panelPret->PositionnerCalendrier(m_txt[4]->text());
    m_panelPret->show();
    m_panelPret->raise();
    // The keyboard goes straight to the calendar: the page is disabled only then, so that it
    // never passes through another control on the way.
    m_panelPret->Calendar1()->setFocus();
    fondCentre()->setEnabled(false);
}

void Prets::choisirDate(const QDate &date)
{
    const std::optional<qint64> support = numeroChoisi(2), emprunteur = numeroChoisi(1);
    if (support && emprunteur) {
        const QString texte = TexteDatePret(date);
        m_txt[4]->setText(texte);
        const IssuePret issue = m_registre.MajPret(*support, QString::number(*emprunteur), texte);
        if (!issue.ok) {
            signaler(issue);
            // The box shows what the catalogue holds.
            QString lue;
            m_registre.LireDatePret(*support, lue);
            m_txt[4]->setText(lue);
        }
    }
    fermerPanelPret();
}

void Prets::fermerPanelPret()
{
    // Back to the date's button before the calendar goes, never by way of another control.
    fondCentre()->setEnabled(true);
    m_modifDate->setFocus();
    m_panelPret->hide();
}

// ---------------------------------------------------------------- mail and jumps

void Prets::Email_Click()
{
    chargerUneFois();
    const QString adresse = m_txt[2]->text().trimmed();
    if (!adresse.isEmpty())
        General::EnvoyerMail(m_txt[0]->text().trimmed(), adresse, QString(), QString(), QString(), QString());
}

void Prets::Liste_DblClick(int i)
{
    chargerUneFois();
    if (i != 0 && i != 2)
        return;
    const std::optional<qint64> support = numeroChoisi(i);
    if (!support)
        return;
    // The catalogue's key of the medium: "N " and the number with its leading blank.
    Partage::DefinirClePreselection(QStringLiteral("N ") + CleEmprunt(*support).mid(2));
    Partage::DefinirIndexPreselection(4);
    executer(QStringLiteral("T:4"));
    Reglages &r = m_programme.reglages();
    r.ecrire(QStringLiteral("Tris"), QStringLiteral("Tri"), QStringLiteral("A:0"));
    r.ecrire(QStringLiteral("Liste"), QStringLiteral("ListeIndex"), QStringLiteral("4"));
}
