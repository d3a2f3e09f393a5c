#include "Questions.h"

#include "Libelles.h"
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

void PreparerQuestion() {}

void MontrerQuestion(const QString &message)
{
    const QString mode = Partage::ReponseQuestion();
    const QString titre = Programme::titre();
    if (contexte().repondeur) {
        if (!contexte().repondeur(message, mode))
            return;
        if (mode == QLatin1String("Q")) {
            if (contexte().arret)
                contexte().arret();
            return;
        }
        Partage::DefinirReponseQuestion(QStringLiteral("O"));
        return;
    }
    if (mode == QLatin1String("R") || mode == QLatin1String("Q")) {
        if (QMessageBox::question(contexte().fenetre, titre, message) != QMessageBox::Yes)
            return;
        if (mode == QLatin1String("Q")) {
            if (contexte().arret)
                contexte().arret();
            return;
        }
    } else {
        QMessageBox::information(contexte().fenetre, titre, message);
    }
    Partage::DefinirReponseQuestion(QStringLiteral("O"));
}

bool DemanderConfirmation(const QString &message)
{
    Partage::DefinirReponseQuestion(QStringLiteral("R"));
    PreparerQuestion();
    MontrerQuestion(message);
    return Partage::ReponseQuestion() == QLatin1String("O");
}

void Informer(const QString &message)
{
    Partage::DefinirReponseQuestion(QStringLiteral("I"));
    PreparerQuestion();
    MontrerQuestion(message);
}

void DemanderQuitter()
{
    Partage::DefinirReponseQuestion(QStringLiteral("Q"));
    PreparerQuestion();
    MontrerQuestion(DeclarationLibelles::Libelles()[28] + QLatin1Char(' ') + Programme::titre() + QStringLiteral(" ? "));
}

void AfficherAPropos(Programme &, QWidget *) {}

} // namespace mMain
