#pragma once

#include "BoutonValeur.h"
#include "CarteFilm.h"
#include "FixtureCatalogue.h"
#include "FondCentre.h"
#include "Libelles.h"
#include "ModeleListe.h"
#include "Partage.h"
#include "Programme.h"
#include "Questions.h"
#include "VueListe.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

// The video choosers' filters as the file dialog gets them: the historic one first, then
// every video the program knows.
inline const QString kFiltresVideosDialogue =
    QStringLiteral("*.avi *.mpg *.mpeg *.divx *.mp2;;Toutes les vidéos (*.avi *.mpg *.mpeg *.divx *.mp2 *.mkv *.mp4 "
                   "*.m4v *.webm *.ogv *.mov *.wmv *.ts *.m2ts *.vob *.flv)");

// The catalogue page on the hand-made catalogue, with the question box answered here
// (reponse): the messages and their modes are kept for the test to read.
struct PageEssai {
    std::unique_ptr<EnvironnementTest> env;
    std::unique_ptr<Programme> programme;
    std::unique_ptr<FondCentre> page;
    QStringList messages, modes;
    bool reponse = true;

    // sql runs on the catalogue before the page reads it.
    explicit PageEssai(const QString &sql = {})
    {
        env = std::make_unique<EnvironnementTest>();
        Partage::Reinitialiser();
        Partage::DefinirTailleZone(QStringLiteral("18000-12000"));
        const DossierProgramme dossier(env->dossierProgramme());
        const QString catalogue = dossier.fichier(QStringLiteral("Video.ctg"));
        if (CreerCatalogueEssai(catalogue).isEmpty())
            qFatal("catalogue d'essai");
        if (!sql.isEmpty()) {
            Base base = Base::ouvrir(catalogue);
            if (!base.executerScript(sql))
                qFatal("%s", qPrintable(base.derniereErreur()));
        }
        DeclarationLibelles::ChargerLibelles(dossier);
        programme = std::make_unique<Programme>(
            dossier, std::make_unique<Reglages>(Reglages::fichierDe(QStringLiteral("Cinelarix"))));
        mMain::DefinirRepondeur([this](const QString &message, const QString &mode) {
            messages << message;
            modes << mode;
            return reponse;
        });
        page = std::make_unique<FondCentre>(*programme);
        page->DefinirExecutionCommande([](const QString &) { return true; });
        page->resize(1200, 790);
        page->show();
        page->BoutonFC(0);
    }
    ~PageEssai()
    {
        page.reset();
        mMain::DefinirRepondeur({});
    }

    // Chooses the entry in list liste (-1: the lower film list) and runs its click.
    void choisir(int liste, qint64 numero)
    {
        VueListe *vue = liste < 0 ? page->ListeFilmsBas() : page->Liste(liste);
        vue->choisirLigne(vue->modele()->LigneDeNumero(numero));
        if (liste < 0)
            page->ListeFilmsBas_Click();
        else
            page->Liste_Click(liste);
    }
    QString valeur(const QString &sql, const QVariantList &valeurs = {}) const
    {
        Base base = Base::ouvrir(programme->catalogue());
        return base.valeur(sql, valeurs).toString();
    }
    // The text of entry numero in list liste; "(absente)" when the list does not hold it.
    QString texteDansListe(int liste, qint64 numero) const
    {
        const ModeleListe *modele = page->Liste(liste)->modele();
        const ElementListe *element = modele->element(modele->LigneDeNumero(numero));
        return element ? element->texte : QStringLiteral("(absente)");
    }
    template <typename T = QWidget> T *controle(const QString &nom) const { return page->findChild<T *>(nom); }
    QLineEdit *champ(const QString &nom) const { return controle<QLineEdit>(nom); }
    BoutonValeur *bouton(const QString &nom) const { return controle<BoutonValeur>(nom); }
};

// What the user types replaces the field's text (one edit).
inline void Taper(QLineEdit *champ, const QString &texte)
{
    champ->selectAll();
    if (texte.isEmpty())
        champ->del();
    else
        champ->insert(texte);
}
// Enter in the box: what it holds is typed whole.
inline void Valider(QLineEdit *champ) { QTest::keyClick(champ, Qt::Key_Return); }
inline void Taper(QPlainTextEdit *champ, const QString &texte)
{
    champ->selectAll();
    champ->insertPlainText(texte);
}
