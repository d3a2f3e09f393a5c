#include "SousPageCouleurs.h"

#include "ControlesImpression.h"
#include "DesignerJaquettes.h"
#include "Libelles.h"
#include "ListeDeroulante.h"
#include "Panneau3D.h"
#include "Pavonet.h"
#include "Reglages.h"
#include "Vb.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionFrame>

// A sample strip: its caption in the sample's colour and font; the chosen one is sunken.
class EchantillonCouleur : public QAbstractButton {
public:
    EchantillonCouleur(const QString &nom, QWidget *parent) : QAbstractButton(parent)
    {
        setObjectName(nom);
        setFocusPolicy(Qt::TabFocus);
    }
    QColor couleur() const { return m_couleur; }
    void definirCouleur(const QColor &couleur)
    {
        m_couleur = couleur;
        update();
    }
    bool marque() const { return m_marque; }
    void definirMarque(bool marque)
    {
        m_marque = marque;
        setCursor(marque ? Qt::PointingHandCursor : Qt::ArrowCursor);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter peintre(this);
        if (m_marque) {
            QStyleOptionFrame cadre;
            cadre.initFrom(this);
            cadre.lineWidth = 2;
            cadre.state |= QStyle::State_Sunken;
            cadre.frameShape = QFrame::Panel;
            style()->drawPrimitive(QStyle::PE_Frame, &cadre, &peintre, this);
        }
        peintre.setFont(font());
        peintre.setPen(m_couleur);
        peintre.drawText(rect().adjusted(8, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text());
        if (hasFocus()) {
            peintre.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            peintre.drawRect(rect().adjusted(3, 3, -4, -4));
        }
    }

private:
    QColor m_couleur = Qt::black;
    bool m_marque = false;
};

// The sample panel: the covers' background; a click chooses it.
class FondEchantillons : public QAbstractButton {
public:
    FondEchantillons(const QString &nom, QWidget *parent) : QAbstractButton(parent)
    {
        setObjectName(nom);
        setFocusPolicy(Qt::TabFocus);
    }
    QColor couleur() const { return m_couleur; }
    void definirCouleur(const QColor &couleur)
    {
        m_couleur = couleur;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter peintre(this);
        peintre.fillRect(rect(), m_couleur);
        if (hasFocus()) {
            peintre.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
            peintre.drawRect(rect().adjusted(2, 2, -3, -3));
        }
    }

private:
    QColor m_couleur = Qt::white;
};

namespace {

const QString kSectionCouleurs = QLatin1String(kSectionStyle);
constexpr double kTailleExemples = 10;
// The sample buttons, left to right.
constexpr int kOrdreBoutons[kNombreEchantillons] = {3, 0, 1, 2};
// The sample strips, top to bottom.
constexpr int kOrdreExemples[kNombreEchantillons] = {3, 2, 0, 1};
constexpr qint64 kHautsExemples[kNombreEchantillons] = {360, 1200, 2160, 3000};
// The size list of the cassette label lines.
const QStringList kTailles = {QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("12"),
                              QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18"), QStringLiteral("20"),
                              QStringLiteral("22"), QStringLiteral("24")};

const QColor kFondLegendes(0x3C, 0x46, 0x54);

// A sample button has no picture: its caption is centred, counted in blanks.
void centrerLegende(Tessaro::Pavonet *bouton)
{
    const QFontMetrics mesure(bouton->Font());
    const int blanc = std::max(1, mesure.horizontalAdvance(QLatin1Char(' ')));
    const int libre = bouton->width() - mesure.horizontalAdvance(bouton->Caption());
    bouton->setXTexte(std::max(0, qRound(libre / 2.0 / blanc)));
}

ChoixCouleur &choixCouleur()
{
    static ChoixCouleur choix;
    return choix;
}

QColor choisirCouleur(const QColor &initiale, const QString &titre, QWidget *parent)
{
    if (choixCouleur())
        return choixCouleur()(initiale, titre, parent);
    const QColor couleur = QColorDialog::getColor(initiale, parent, titre);
    return couleur.isValid() ? couleur : initiale;
}

} // namespace

void DefinirChoixCouleur(ChoixCouleur choix) { choixCouleur() = std::move(choix); }

void FormulaireCouleurs(Emplacements &f)
{
    f[QStringLiteral("P(3)")] = {0, 0, 8715, 5445};
    f[QStringLiteral("LL(0)")] = {240, 0, 4200, 285};
    f[QStringLiteral("ListeColor(0)")] = {240, 285, 4200, 345};
    f[QStringLiteral("LL(1)")] = {4620, 0, 1500, 285};
    f[QStringLiteral("ListeColor(1)")] = {4620, 285, 1500, 345};
    f[QStringLiteral("GGras")] = {6360, 330, 1000, 300};
    f[QStringLiteral("IItalic")] = {7440, 330, 1035, 300};
    f[QStringLiteral("CadreCouleur")] = {240, 840, 8235, 3915};
    f[QStringLiteral("Fond")] = {30, 30, 8175, 3855};
    for (int k = 0; k < kNombreEchantillons; ++k) {
        f[QStringLiteral("Texemple(%1)").arg(kOrdreExemples[k])] = {240, kHautsExemples[k], 7695, 495};
        f[QStringLiteral("BColor(%1)").arg(kOrdreBoutons[k])] = {240 + k * 2095, 4935, 1950, 450};
    }
}

SousPageCouleurs::SousPageCouleurs(Reglages &reglages, Emplacements &places, QWidget *frame)
    : QObject(frame), m_reglages(reglages), m_places(places)
{
    creer(frame);
}

void SousPageCouleurs::creer(QWidget *frame)
{
    m_panneau = new QWidget(frame);
    m_panneau->setObjectName(QStringLiteral("P(3)"));
    for (int k = 0; k < 2; ++k) {
        m_legendes[size_t(k)] = BandeTitre(m_panneau, QStringLiteral("LL(%1)").arg(k));
        // Their white captions stand on a dark strip.
        m_legendes[size_t(k)]->setBackColor(kFondLegendes);
        auto *liste = new QComboBox(m_panneau);
        liste->setObjectName(QStringLiteral("ListeColor(%1)").arg(k));
        BornerListeDeroulante(liste);
        connect(liste, &QComboBox::activated, this, [this, k] { ListeColor_Click(k); });
        m_listes[size_t(k)] = liste;
    }
    ChoisirParNombre(m_listes[1]);
    m_gras = new QCheckBox(m_panneau);
    m_gras->setObjectName(QStringLiteral("GGras"));
    connect(m_gras, &QAbstractButton::toggled, this, &SousPageCouleurs::GGras_Click);
    m_italique = new QCheckBox(m_panneau);
    m_italique->setObjectName(QStringLiteral("IItalic"));
    connect(m_italique, &QAbstractButton::toggled, this, &SousPageCouleurs::IItalic_Click);

    auto *cadre = new QWidget(m_panneau);
    cadre->setObjectName(QStringLiteral("CadreCouleur"));
    cadre->setAutoFillBackground(true);
    QPalette noir = cadre->palette();
    noir.setColor(QPalette::Window, Qt::black);
    cadre->setPalette(noir);
    m_fond = new FondEchantillons(QStringLiteral("Fond"), cadre);
    connect(m_fond, &QAbstractButton::clicked, this, &SousPageCouleurs::Fond_Click);
    for (int i = 0; i < kNombreEchantillons; ++i) {
        m_exemples[size_t(i)] = new EchantillonCouleur(QStringLiteral("Texemple(%1)").arg(i), m_fond);
        connect(m_exemples[size_t(i)], &QAbstractButton::clicked, this, [this, i] { Texemple_Click(i); });
    }
    for (int k : kOrdreBoutons) {
        auto *bouton = new Tessaro::Pavonet(m_panneau);
        bouton->setObjectName(QStringLiteral("BColor(%1)").arg(k));
        bouton->setWPicture(0);
        bouton->setHPicture(0);
        bouton->installEventFilter(this);
        connect(bouton, &Tessaro::Pavonet::Click, this, [this, k] { BColor_Click(k); });
        connect(bouton, &Tessaro::Pavonet::FontChanged, this, [bouton] { centrerLegende(bouton); });
        connect(bouton, &Tessaro::Pavonet::CaptionChanged, this, [bouton] { centrerLegende(bouton); });
        m_boutons[size_t(k)] = bouton;
    }
}

bool SousPageCouleurs::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::Resize)
        if (auto *bouton = qobject_cast<Tessaro::Pavonet *>(objet))
            centrerLegende(bouton);
    return QObject::eventFilter(objet, evenement);
}

void SousPageCouleurs::ChargerLib(const TableLibelles &lib)
{
    m_legendes[0]->setCaption(QStringLiteral("  ") + lib[357]);
    m_legendes[1]->setCaption(QStringLiteral("  ") + lib[358]);
    m_listes[0]->setAccessibleName(lib[357]);
    m_listes[1]->setAccessibleName(lib[358]);
    const int libelles[kNombreEchantillons] = {221, 359, 360, 361};
    for (int i = 0; i < kNombreEchantillons; ++i) {
        m_boutons[size_t(i)]->setCaption(lib[libelles[i]]);
        m_exemples[size_t(i)]->setText(lib[libelles[i]]);
        m_exemples[size_t(i)]->setAccessibleName(lib[libelles[i]]);
    }
    m_gras->setText(DeclarationLibelles::EsperluettesLitterales(lib[362]));
    m_italique->setText(DeclarationLibelles::EsperluettesLitterales(lib[330]));
    m_fond->setAccessibleName(DeclarationLibelles::TextePropre(u"Couleur de fond"));
    m_listes[1]->setToolTip(DeclarationLibelles::TextePropre(u"La taille ne s'applique qu'à Etiquette"));
}

void SousPageCouleurs::Initialiser()
{
    m_listes[1]->addItems(kTailles);
    m_listes[0]->addItems(QFontDatabase::families());
    const QString police = m_reglages.lire(kSectionCouleurs, QStringLiteral("Police"), QStringLiteral("verdana"));
    const int indexPolice = m_listes[0]->findText(police, Qt::MatchFixedString);
    m_listes[0]->setCurrentIndex(indexPolice);
    if (indexPolice >= 0)
        ListeColor_Click(0);
    const StyleMaquettes style = LireStyleMaquettes(m_reglages);
    int indexTaille = -1;
    for (int i = 0; i < kTailles.size(); ++i)
        if (kTailles[i].toInt() == style.taille)
            indexTaille = i;
    m_listes[1]->setCurrentIndex(indexTaille);
    if (indexTaille >= 0)
        ListeColor_Click(1);
    Colorer(style);
    BColor_Click(style.index);
}

void SousPageCouleurs::Colorer(const StyleMaquettes &style)
{
    for (int i = 0; i < kNombreEchantillons; ++i)
        m_exemples[size_t(i)]->definirCouleur(style.echantillons[size_t(i)].couleur);
    for (Panneau3D *legende : m_legendes)
        legende->setForeColor(Qt::white);
}

void SousPageCouleurs::AppliquerStyle(const StyleMaquettes &style)
{
    m_fond->definirCouleur(style.fond);
    for (int i = 0; i < kNombreEchantillons; ++i) {
        const StyleTexte &t = style.echantillons[size_t(i)];
        QFont f(style.police);
        f.setPointSizeF(i == kEchantillonK7 ? double(style.taille) : kTailleExemples);
        f.setBold(t.gras);
        f.setItalic(t.italique);
        m_exemples[size_t(i)]->setFont(f);
    }
}

int SousPageCouleurs::Marque() const
{
    for (int i = 0; i < kNombreEchantillons; ++i)
        if (m_exemples[size_t(i)]->marque())
            return i;
    return 0;
}

void SousPageCouleurs::BColor_Click(int i)
{
    i = std::clamp(i, 0, kNombreEchantillons - 1);
    m_reglages.ecrire(kSectionCouleurs, QStringLiteral("Index"), QString::number(i));
    for (int k = 0; k < kNombreEchantillons; ++k)
        m_exemples[size_t(k)]->definirMarque(k == i);
    const ClesEchantillon &cles = ClesDe(i);
    {
        const QSignalBlocker gras(m_gras);
        const QSignalBlocker italique(m_italique);
        m_gras->setChecked(m_reglages.lireDeuxEtats(kSectionCouleurs, QLatin1String(cles.gras), false));
        m_italique->setChecked(m_reglages.lireDeuxEtats(kSectionCouleurs, QLatin1String(cles.italique), false));
    }
    GGras_Click();
    IItalic_Click();
}

void SousPageCouleurs::Texemple_Click(int i)
{
    if (i != Marque()) {
        Fond_Click();
        return;
    }
    const ClesEchantillon &cles = ClesDe(i);
    const QColor couleur = choisirCouleur(m_exemples[size_t(i)]->couleur(),
                                          DeclarationLibelles::Libelles()[cles.libelleDialogue], m_panneau);
    m_exemples[size_t(i)]->definirCouleur(couleur);
    EcrireCouleurStockee(m_reglages, QLatin1String(cles.couleur), couleur);
    emit styleModifie();
}

void SousPageCouleurs::Fond_Click()
{
    const QColor couleur = choisirCouleur(m_fond->couleur(), DeclarationLibelles::Libelles()[216], m_panneau);
    m_fond->definirCouleur(couleur);
    EcrireCouleurStockee(m_reglages, QStringLiteral("Fond"), couleur);
    emit styleModifie();
}

void SousPageCouleurs::drapeau(bool italique)
{
    const int i = Marque();
    const ClesEchantillon &cles = ClesDe(i);
    QCheckBox *boite = italique ? m_italique : m_gras;
    m_reglages.ecrire(kSectionCouleurs, QLatin1String(italique ? cles.italique : cles.gras),
                      boite->isChecked() ? QStringLiteral("-1") : QStringLiteral("0"));
    QFont f = m_exemples[size_t(i)]->font();
    if (italique)
        f.setItalic(boite->isChecked());
    else
        f.setBold(boite->isChecked());
    m_exemples[size_t(i)]->setFont(f);
    emit styleModifie();
}

void SousPageCouleurs::GGras_Click() { drapeau(false); }
void SousPageCouleurs::IItalic_Click() { drapeau(true); }

void SousPageCouleurs::ListeColor_Click(int k)
{
    QComboBox *liste = m_listes[size_t(k)];
    if (liste->currentIndex() < 0)
        return;
    const QString choix = liste->currentText();
    if (k == 0) {
        for (EchantillonCouleur *e : m_exemples) {
            QFont f = e->font();
            f.setFamily(choix);
            e->setFont(f);
        }
        m_reglages.ecrire(kSectionCouleurs, QStringLiteral("Police"), choix);
    } else {
        QFont f = m_exemples[kEchantillonK7]->font();
        f.setPointSize(choix.toInt());
        m_exemples[kEchantillonK7]->setFont(f);
        m_reglages.ecrire(kSectionCouleurs, QStringLiteral("Taille"), choix);
    }
    emit styleModifie();
}
