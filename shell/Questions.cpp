#include "Questions.h"

#include "FrmAP.h"
#include "FrmMain.h"
#include "FrmQuestion.h"
#include "Libelles.h"
#include "Panneau3D.h"
#include "Partage.h"
#include "Programme.h"

#include <QMessageBox>
#include <QPointer>

namespace mMain {

namespace {
struct Contexte {
    Programme *programme = nullptr;
    QPointer<QWidget> fenetre;
    std::function<void()> arret;
    std::function<bool(const QString &, const QString &)> repondeur;
    std::function<void(const QString &)> ecouteEtat;
};
Contexte &contexte()
{
    static Contexte c;
    return c;
}
} // namespace

void InstallerQuestion(Programme &programme, QWidget *fenetrePrincipale, std::function<void()> arret)
{
    contexte().programme = &programme;
    contexte().fenetre = fenetrePrincipale;
    contexte().arret = std::move(arret);
}

void DefinirRepondeur(std::function<bool(const QString &, const QString &)> repondeur)
{
    contexte().repondeur = std::move(repondeur);
}

void AnnoncerEtat(const QString &texte)
{
    Contexte &c = contexte();
    if (c.ecouteEtat)
        c.ecouteEtat(texte);
    else if (auto *f = qobject_cast<FrmMain *>(c.fenetre.data()))
        f->texteEtat(texte);
}

void DefinirEcouteEtat(std::function<void(const QString &texte)> ecoute) { contexte().ecouteEtat = std::move(ecoute); }

void MontrerQuestion(const QString &message)
{
    const QString mode = Partage::ReponseQuestion();
    Contexte &c = contexte();
    if (c.repondeur) {
        if (!c.repondeur(message, mode))
            return;
        if (mode == QLatin1String("Q")) {
            if (c.arret)
                c.arret();
            return;
        }
        Partage::DefinirReponseQuestion(QStringLiteral("O"));
        return;
    }
    if (!c.programme)
        return;
    // The box is made for each question, so it always shows the current look.
    FrmQuestion boite(*c.programme, c.arret, c.fenetre);
    boite.Message()->setCaption(message);
    boite.PreparerQuestion();
    boite.exec();
}

bool DemanderConfirmation(const QString &message)
{
    Partage::DefinirReponseQuestion(QStringLiteral("R"));
    MontrerQuestion(message);
    return Partage::ReponseQuestion() == QLatin1String("O");
}

void Informer(const QString &message)
{
    Partage::DefinirReponseQuestion(QStringLiteral("I"));
    MontrerQuestion(message);
}

void DemanderQuitter()
{
    Partage::DefinirReponseQuestion(QStringLiteral("Q"));
    MontrerQuestion(DeclarationLibelles::Libelles()[28] + QLatin1Char(' ') + Programme::titre() +
                    QStringLiteral(" ? "));
}

void AfficherAPropos(Programme &programme, QWidget *parent)
{
    FrmAP boite(programme, parent);
    boite.exec();
}

void MessageSysteme(const QString &message)
{
    QMessageBox boite(QMessageBox::Information, Programme::titre(), message, QMessageBox::Ok);
    boite.setTextFormat(Qt::PlainText);
    boite.exec();
}

bool QuestionSysteme(const QString &message)
{
    if (contexte().repondeur)
        return contexte().repondeur(message, QStringLiteral("R"));
    QMessageBox boite(QMessageBox::Question, Programme::titre(), message, QMessageBox::Yes | QMessageBox::No);
    boite.setTextFormat(Qt::PlainText);
    return boite.exec() == QMessageBox::Yes;
}

} // namespace mMain
