#include "Pavonet.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>

Q_LOGGING_CATEGORY(lcPavonet, "tessaro.pavonet")

namespace Tessaro {

namespace {

constexpr int kXPictureDefaut = 8;
constexpr int kYPictureDefaut = 8;
constexpr int kWPictureDefaut = 33;
constexpr int kHPictureDefaut = 33;
constexpr int kXTexteDefaut = 16;

const QString kCleEnabled = QStringLiteral("Enabled");
const QString kCleFont = QStringLiteral("Font");
const QString kCleCaption = QStringLiteral("Caption");
const QString kCleImage = QStringLiteral("Image");
const QString kCleXPicture = QStringLiteral("XPicture");
const QString kCleYPicture = QStringLiteral("YPicture");
const QString kCleWPicture = QStringLiteral("WPicture");
const QString kCleHPicture = QStringLiteral("HPicture");
const QString kCleXTexte = QStringLiteral("XTexte");
const QString kCleForeColor = QStringLiteral("ForeColor");
const QString kCleForeHover = QStringLiteral("ForeHover");

bool EstVide(const QVariant &valeur)
{
    return !valeur.isValid() || (valeur.typeId() == QMetaType::QString && valeur.toString().isEmpty());
}

// The value of a numeric variant; a decimal comma reads as a point.
double Nombre(const QVariant &valeur)
{
    if (valeur.typeId() == QMetaType::QString || valeur.typeId() == QMetaType::QByteArray)
        return valeur.toString().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    return valeur.toDouble();
}

// Pixels from a layout value, bounded so that the conversion stays defined.
int Pixels(const QVariant &valeur) { return int(std::lrint(std::clamp(Nombre(valeur), -1.0e6, 1.0e6))); }

QVariant OuDefaut(const QVariant &valeur, int defaut) { return EstVide(valeur) ? QVariant(defaut) : valeur; }

// Colours come as QColor, or as a number with red in the low byte.
std::optional<QColor> LireCouleur(const QVariant &valeur)
{
    if (valeur.typeId() == QMetaType::QColor) {
        const QColor couleur = valeur.value<QColor>();
        if (couleur.isValid())
            return couleur;
        return std::nullopt;
    }
    if (!Pavonet::EstNumerique(valeur))
        return std::nullopt;
    const double nombre = Nombre(valeur);
    if (nombre < 0 || nombre > 0xFFFFFF || nombre != std::floor(nombre))
        return std::nullopt;
    const auto rvb = quint32(nombre);
    return QColor(int(rvb & 0xFF), int((rvb >> 8) & 0xFF), int((rvb >> 16) & 0xFF));
}

std::optional<bool> LireBooleen(const QVariant &valeur)
{
    if (valeur.typeId() == QMetaType::Bool)
        return valeur.toBool();
    if (Pavonet::EstNumerique(valeur))
        return Nombre(valeur) != 0;
    const QString texte = valeur.toString().trimmed();
    if (texte.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (texte.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

std::optional<QFont> LirePolice(const QVariant &valeur)
{
    if (valeur.typeId() == QMetaType::QFont)
        return valeur.value<QFont>();
    if (valeur.typeId() == QMetaType::QString) {
        QFont police;
        if (police.fromString(valeur.toString()))
            return police;
    }
    return std::nullopt;
}

std::optional<QPixmap> LireImage(const QVariant &valeur)
{
    switch (valeur.typeId()) {
    case QMetaType::QPixmap: return valeur.value<QPixmap>();
    case QMetaType::QImage: return QPixmap::fromImage(valeur.value<QImage>());
    case QMetaType::QByteArray: {
        QPixmap image;
        if (image.loadFromData(valeur.toByteArray()))
            return image;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

void Illisible(const QString &cle, const QVariant &valeur)
{
    qCWarning(lcPavonet) << "valeur illisible ignorée pour" << cle << valeur;
}

void MessageNumerique(QWidget *parent)
{
    QMessageBox boite(QMessageBox::Critical, QStringLiteral("Tessaro"),
                      QStringLiteral("Veuillez saisir une valeur numérique"), QMessageBox::Ok, parent);
    boite.exec();
}

} // namespace

QWidget *CreerControle(const QString &identifiant, QWidget *parent, const QString &nom)
{
    if (identifiant.compare(QLatin1String(kIdentifiantPavonet), Qt::CaseInsensitive) != 0) {
        qCWarning(lcPavonet) << "classe inconnue" << identifiant;
        return nullptr;
    }
    auto *bouton = new Pavonet(parent);
    bouton->setObjectName(nom);
    bouton->InitialiserNouveau();
    return bouton;
}

Pavonet::Pavonet(QWidget *parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);

    QFont police(QStringLiteral("Tahoma"));
    police.setPointSizeF(8.25);
    police.setWeight(QFont::Normal);
    QWidget::setFont(police);
    // The window frame colour; black on every standard scheme.
    m_ForeColor = QColor(Qt::black);
    m_ForeHover = QColor(Qt::black);

    resize(79, 51);
    LireZone();
    PlacerImage();

    // click(), animateClick() and accessibility tools activate the button like its access key.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!m_Enabled)
            return;
        m_Bouton = 1;
        Cliquer();
    });
}

Pavonet::~Pavonet() = default;

QSize Pavonet::sizeHint() const { return {79, 51}; }

bool Pavonet::EstNumerique(const QVariant &valeur)
{
    switch (valeur.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::SChar:
    case QMetaType::UChar: return true;
    case QMetaType::Double:
    case QMetaType::Float: return std::isfinite(valeur.toDouble());
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        static const QRegularExpression nombre(QStringLiteral("^\\s*[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)\\s*$"));
        return nombre.match(valeur.toString()).hasMatch();
    }
    default: return false;
    }
}

void Pavonet::setEnabled(bool valeur)
{
    m_Enabled = valeur;
    emit EnabledChanged();
    emit ProprieteModifiee(kCleEnabled);
    QWidget::setEnabled(valeur);
    Redessiner(false);
}

void Pavonet::setFont(const QFont &police)
{
    QWidget::setFont(police);
    Redessiner(false);
    emit FontChanged();
    emit ProprieteModifiee(kCleFont);
}

void Pavonet::setCaption(const QString &texte)
{
    m_Caption = texte;
    setText(texte);
    Redessiner(false);
    MajToucheAcces();
    emit CaptionChanged();
    emit ProprieteModifiee(kCleCaption);
}

void Pavonet::setForeColor(const QColor &couleur)
{
    m_ForeColor = couleur;
    Redessiner(false);
    emit ForeColorChanged();
    emit ProprieteModifiee(kCleForeColor);
}

void Pavonet::setForeHover(const QColor &couleur)
{
    m_ForeHover = couleur;
    emit ForeHoverChanged();
    emit ProprieteModifiee(kCleForeHover);
}

void Pavonet::setPicture(const QPixmap &image)
{
    m_Picture = image;
    update();
    emit PictureChanged();
    emit ProprieteModifiee(kCleImage);
}

QVariant Pavonet::XPicture() const { return OuDefaut(m_XPicture, kXPictureDefaut); }

QVariant Pavonet::YPicture() const { return OuDefaut(m_YPicture, kYPictureDefaut); }

QVariant Pavonet::WPicture() const { return OuDefaut(m_WPicture, kWPictureDefaut); }

QVariant Pavonet::HPicture() const { return OuDefaut(m_HPicture, kHPictureDefaut); }

QVariant Pavonet::XTexte() const { return OuDefaut(m_XTexte, kXTexteDefaut); }

void Pavonet::setXPicture(const QVariant &valeur) { DefinirDisposition(Disposition::X, valeur); }

void Pavonet::setYPicture(const QVariant &valeur) { DefinirDisposition(Disposition::Y, valeur); }

void Pavonet::setWPicture(const QVariant &valeur) { DefinirDisposition(Disposition::W, valeur); }

void Pavonet::setHPicture(const QVariant &valeur) { DefinirDisposition(Disposition::H, valeur); }

void Pavonet::DefinirDisposition(Disposition quoi, const QVariant &valeur)
{
    if (!EstNumerique(valeur)) {
        MessageNumerique(this);
        return;
    }
    switch (quoi) {
    case Disposition::X:
        m_XPicture = valeur;
        PlacerImage();
        emit XPictureChanged();
        emit ProprieteModifiee(kCleXPicture);
        break;
    case Disposition::Y:
        m_YPicture = valeur;
        PlacerImage();
        emit YPictureChanged();
        emit ProprieteModifiee(kCleYPicture);
        break;
    case Disposition::W:
        m_WPicture = valeur;
        PlacerImage();
        emit WPictureChanged();
        emit ProprieteModifiee(kCleWPicture);
        break;
    case Disposition::H:
        m_HPicture = valeur;
        PlacerImage();
        emit HPictureChanged();
        emit ProprieteModifiee(kCleHPicture);
        break;
    }
}

void Pavonet::setXTexte(const QVariant &valeur)
{
    if (!EstNumerique(valeur)) {
        MessageNumerique(this);
        return;
    }
    m_XTexte = valeur;
    m_Blancs = Nombre(valeur);
    emit XTexteChanged();
    emit ProprieteModifiee(kCleXTexte);
    Redessiner(false);
}

void Pavonet::PlacerImage()
{
    // A picture with no width or height left is simply not shown.
    m_Img =
        QRect(Pixels(XPicture()), Pixels(YPicture()), std::max(0, Pixels(WPicture())), std::max(0, Pixels(HPicture())));
    update();
}

void Pavonet::InitialiserNouveau()
{
    QWidget::setFont(parentWidget() ? parentWidget()->font() : QApplication::font());
    m_Caption = objectName();
    setText(m_Caption);
    MajToucheAcces();
    m_Enabled = true;
    QWidget::setEnabled(true);
}

void Pavonet::ChargerProprietes(const SacProprietes &sac)
{
    const QFont policeAmbiante = parentWidget() ? parentWidget()->font() : QApplication::font();
    const QColor couleurAmbiante =
        (parentWidget() ? parentWidget()->palette() : QApplication::palette()).color(QPalette::WindowText);

    m_Chargement = true;

    const QVariant enabled = sac.lire(kCleEnabled, true);
    const std::optional<bool> actif = LireBooleen(enabled);
    if (!actif)
        Illisible(kCleEnabled, enabled);
    m_Enabled = actif.value_or(true);

    const QVariant font = sac.lire(kCleFont, policeAmbiante);
    const std::optional<QFont> police = LirePolice(font);
    if (!police)
        Illisible(kCleFont, font);
    QWidget::setFont(police.value_or(policeAmbiante));

    m_Caption = sac.lire(kCleCaption, objectName()).toString();
    setText(m_Caption);

    m_Picture = QPixmap();
    if (const QVariant image = sac.lire(kCleImage); image.isValid()) {
        const std::optional<QPixmap> lue = LireImage(image);
        if (!lue)
            Illisible(kCleImage, image);
        m_Picture = lue.value_or(QPixmap());
    }

    // Layout values are kept as stored; one that is not a number leaves its field unset.
    const auto lireDisposition = [&sac](const QString &cle, int defaut) {
        const QVariant valeur = sac.lire(cle, defaut);
        if (EstNumerique(valeur))
            return valeur;
        if (EstVide(valeur))
            return QVariant();
        Illisible(cle, valeur);
        return QVariant();
    };
    m_XPicture = lireDisposition(kCleXPicture, kXPictureDefaut);
    m_YPicture = lireDisposition(kCleYPicture, kYPictureDefaut);
    m_WPicture = lireDisposition(kCleWPicture, kWPictureDefaut);
    m_HPicture = lireDisposition(kCleHPicture, kHPictureDefaut);
    PlacerImage();
    m_XTexte = lireDisposition(kCleXTexte, kXTexteDefaut);
    m_Blancs = Nombre(XTexte());

    const QVariant foreColor = sac.lire(kCleForeColor, couleurAmbiante);
    const std::optional<QColor> texte = LireCouleur(foreColor);
    if (!texte)
        Illisible(kCleForeColor, foreColor);
    m_ForeColor = texte.value_or(couleurAmbiante);

    const QVariant foreHover = sac.lire(kCleForeHover, m_ForeColor);
    const std::optional<QColor> survol = LireCouleur(foreHover);
    if (!survol)
        Illisible(kCleForeHover, foreHover);
    m_ForeHover = survol.value_or(m_ForeColor);

    QWidget::setEnabled(m_Enabled);
    MajToucheAcces();

    // Drawn once everything is read, so that the first face already has the loaded colours.
    m_Chargement = false;
    Redessiner(false);
}

void Pavonet::EnregistrerProprietes(SacProprietes &sac) const
{
    const QFont policeAmbiante = parentWidget() ? parentWidget()->font() : QApplication::font();

    sac.ecrire(kCleEnabled, m_Enabled, true);
    sac.ecrire(kCleFont, font(), policeAmbiante);
    sac.ecrire(kCleCaption, m_Caption, objectName());
    sac.ecrire(kCleImage, m_Picture.isNull() ? QVariant() : QVariant(m_Picture));
    // Unset layout fields are not written, so the next load takes their defaults.
    sac.ecrire(kCleYPicture, m_YPicture, kYPictureDefaut);
    sac.ecrire(kCleXPicture, m_XPicture, kXPictureDefaut);
    sac.ecrire(kCleWPicture, m_WPicture, kWPictureDefaut);
    sac.ecrire(kCleHPicture, m_HPicture, kHPictureDefaut);
    sac.ecrire(kCleXTexte, m_XTexte, kXTexteDefaut);
    sac.ecrire(kCleForeColor, m_ForeColor);
    // Left out when it equals the text colour, which is what a load falls back to.
    sac.ecrire(kCleForeHover, m_ForeHover, m_ForeColor);
}

} // namespace Tessaro
