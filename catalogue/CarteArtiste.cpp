#include "CarteArtiste.h"

#include "BoutonRuban.h"
#include "BoutonValeur.h"
#include "Libelles.h"
#include "Panneau3D.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>

namespace {

} // namespace

QWidget *CarteArtiste::ajouter(QWidget *w, const QString &nom)
{
    w->setObjectName(nom);
    m_parNom.insert(nom, w);
    if (auto *l = qobject_cast<QLabel *>(w))
        l->setTextFormat(Qt::PlainText);
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->setReadOnly(true);
    if (auto *t = qobject_cast<QPlainTextEdit *>(w))
        t->setReadOnly(true);
    return w;
}

CarteArtiste::CarteArtiste(QWidget *fond)
    : QObject(fond), m_panelArtiste(new Panneau3D(fond)), m_info(new QWidget(fond)), m_photos(new QWidget(fond))
{
    m_panelArtiste->setObjectName(QStringLiteral("PanelArtiste"));
    m_info->setObjectName(QStringLiteral("InfoArtiste"));
    m_photos->setObjectName(QStringLiteral("InfoPhotoArtiste"));
    for (int i = 0; i < 2; ++i) {
        m_onglets[size_t(i)] = new BoutonRuban(m_panelArtiste);
        ajouter(m_onglets[size_t(i)], NomIndice("OngletA", i));
    }
    for (const char *e : {"LDNaiss", "LLiens", "LBA", "LLieu", "LBiog", "LObs"})
        ajouter(new QLabel(m_info), QLatin1String(e));
    for (const char *c : {"DNaiss", "Lieu"})
        ajouter(new QLineEdit(m_info), QLatin1String(c));
    for (int i = 0; i < 2; ++i) {
        static_cast<BoutonValeur *>(ajouter(new BoutonValeur(m_info), NomIndice("B_Actions", i)))->setIcone(ImageWeb());
        static_cast<BoutonValeur *>(ajouter(new BoutonValeur(m_info), NomIndice("B_AArtiste", i)))
            ->setIcone(ImageBandeAnnonce());
        ajouter(new BoutonValeur(m_info), NomIndice("B_B", i));
    }
    for (int i = 0; i < 2; ++i) {
        ajouter(new QLineEdit(m_info), NomIndice("Liens", i));
        ajouter(new QLineEdit(m_info), NomIndice("BA", i));
    }
    ajouter(new QPlainTextEdit(m_info), QStringLiteral("Biog"));
    ajouter(new QPlainTextEdit(m_info), QStringLiteral("Obs"));

    auto *cadre = ajouter(new QGroupBox(m_photos), QStringLiteral("PanneauPhoto"));
    for (int i = 0; i < 2; ++i)
        ajouter(new QWidget(cadre), NomIndice("Cadre", i));
    auto *galerie = ajouter(new QGroupBox(m_photos), QStringLiteral("GalerieArtiste"));
    auto *ss4 = static_cast<QScrollArea *>(ajouter(new QScrollArea(galerie), QStringLiteral("SS4")));
    ss4->setFrameShape(QFrame::NoFrame);
    DesActiverInfoArtiste();
}

void CarteArtiste::ChargerLib(const TableLibelles &lib)
{
    const int onglets[2] = {151, 228};
    for (int i = 0; i < 2; ++i) {
        m_onglets[size_t(i)]->setText(lib[onglets[i]]);
        m_onglets[size_t(i)]->setShortcut(QKeySequence());
        m_onglets[size_t(i)]->setAccessibleName(lib[onglets[i]].trimmed());
    }
    const std::pair<const char *, int> textes[] = {{"LDNaiss", 243}, {"LLiens", 233}, {"LBA", 234},
                                                   {"LLieu", 247},   {"LBiog", 246},  {"LObs", 248}};
    for (const auto &[nom, libelle] : textes)
        static_cast<QLabel *>(m_parNom.value(QLatin1String(nom)))->setText(lib[libelle]);
    const std::pair<const char *, int> noms[] = {{"DNaiss", 243},   {"Lieu", 247},     {"Biog", 246},  {"Obs", 248},
                                                 {"Liens(0)", 233}, {"Liens(1)", 233}, {"BA(0)", 234}, {"BA(1)", 234}};
    for (const auto &[nom, libelle] : noms)
        m_parNom.value(QLatin1String(nom))->setAccessibleName(lib[libelle].trimmed());
    static_cast<QGroupBox *>(m_parNom.value(QStringLiteral("PanneauPhoto")))
        ->setTitle(DeclarationLibelles::EsperluettesLitterales(lib[250]));
    static_cast<QGroupBox *>(m_parNom.value(QStringLiteral("GalerieArtiste")))
        ->setTitle(DeclarationLibelles::EsperluettesLitterales(lib[241]));
}

void CarteArtiste::ChargerOnglets(const ImagesOnglet &images)
{
    for (BoutonRuban *o : m_onglets) {
        o->setPicture(images.normal);
        o->setPictureDisabled(images.normal);
        o->setPictureDn(images.survol);
        o->setPictureDnDisabled(images.bas);
    }
}

void CarteArtiste::Disposer(const RectTw &panel, const RectTw &zone, const DispositionCarte &d)
{
    m_panelArtiste->setGeometry(EnPixels(panel));
    for (int i = 0; i < 2; ++i)
        m_onglets[size_t(i)]->setGeometry(EnPixels({40 + i * kLargeurOnglet, 0, kLargeurOnglet, panel.hauteur}));
    m_info->setGeometry(EnPixels(zone));
    m_photos->setGeometry(EnPixels(zone));
    for (auto it = m_parNom.cbegin(); it != m_parNom.cend(); ++it) {
        const auto z = d.zones.find(it.key());
        if (z != d.zones.end())
            it.value()->setGeometry(EnPixels(z->second));
    }
}

void CarteArtiste::Montrer(bool oui, int ongletA)
{
    m_panelArtiste->setVisible(oui);
    m_info->setVisible(oui && ongletA != 0);
    m_photos->setVisible(oui && ongletA == 0);
}

void CarteArtiste::DesActiverInfoArtiste()
{
    for (auto it = m_parNom.cbegin(); it != m_parNom.cend(); ++it) {
        QWidget *w = it.value();
        if (auto *e = qobject_cast<QLineEdit *>(w))
            e->clear();
        if (auto *t = qobject_cast<QPlainTextEdit *>(w))
            t->clear();
        const bool valeur =
            qobject_cast<QLineEdit *>(w) || qobject_cast<QPlainTextEdit *>(w) || qobject_cast<BoutonValeur *>(w);
        if (valeur)
            w->setEnabled(false);
    }
}
