#pragma once

#include "DossierProgramme.h"
#include "Impression.h"
#include "Libelles.h"
#include "OutilsTest.h"
#include "Partage.h"
#include "Programme.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

#include <memory>

// A printing page on a temporary program folder, opened on the designer with a sheet.
class BancDesigner {
public:
    BancDesigner()
    {
        Partage::Reinitialiser();
        const DossierProgramme dossier(m_env.dossierProgramme());
        DeclarationLibelles::ChargerLibelles(dossier);
        m_programme =
            std::make_unique<Programme>(dossier, std::make_unique<Reglages>(Reglages::fichierDe("Cinelarix")));
        CopierCatalogueVide(m_programme->catalogue());
        Partage::DefinirTailleZone("12000-7200");
    }

    Reglages &r() { return m_programme->reglages(); }
    Programme &programme() { return *m_programme; }
    const EnvironnementTest &env() const { return m_env; }

    // The sheet of that category and reference, the designer shown (the page too unless told).
    std::unique_ptr<Impression> page(const QString &categorie, const QString &reference, bool montrer = true)
    {
        r().ecrire("Settings", "ChoixCateg", categorie);
        r().ecrire("Settings", "ChoixPaper", reference);
        r().ecrire("Settings", "Impression", "1");
        auto p = std::make_unique<Impression>(*m_programme);
        p->resize(800, 480);
        if (montrer)
            p->show();
        return p;
    }

    // A picture file of one colour, size in pixels.
    QString couverture(const QString &nom, const QSize &taille, const QColor &couleur = QColor(20, 40, 200))
    {
        QImage image(taille, QImage::Format_RGB32);
        image.fill(couleur);
        const QString chemin = m_env.racine() + QLatin1Char('/') + nom;
        image.save(chemin, "PNG");
        return chemin;
    }

private:
    EnvironnementTest m_env;
    std::unique_ptr<Programme> m_programme;
};

// A rubber band drawn with the mouse on a picture, in its pixels.
inline void TracerCadre(QWidget *photo, const QPoint &debut, const QPoint &fin)
{
    auto souris = [photo](QEvent::Type type, const QPoint &p) {
        QMouseEvent e(type, QPointF(p), photo->mapToGlobal(QPointF(p)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(photo, &e);
    };
    souris(QEvent::MouseButtonPress, debut);
    souris(QEvent::MouseMove, (debut + fin) / 2);
    souris(QEvent::MouseMove, fin);
    souris(QEvent::MouseButtonRelease, fin);
}
