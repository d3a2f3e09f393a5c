#include "Pavonet.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

Q_LOGGING_CATEGORY(lcPavonet, "tessaro.pavonet")

namespace Tessaro {

namespace {

constexpr int kXPictureDefaut = 8;
constexpr int kYPictureDefaut = 8;
constexpr int kWPictureDefaut = 33;
constexpr int kHPictureDefaut = 33;
constexpr int kXTexteDefaut = 16;

// The system colour of window frames, the text colour of a new instance.
constexpr qint64 kCadreFenetre = 0x80000006;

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

// The palette colour of a system colour, by its index in the window system's list.
std::optional<QColor> CouleurSysteme(quint32 index, const QPalette &palette)
{
    using P = QPalette;
    constexpr int kAucune = -1;
    constexpr int kTexteGrise = -2;
    static constexpr int kRoles[] = {
        P::Button,          // 0 scroll bar
        P::Dark,            // 1 desktop
        P::Highlight,       // 2 active title bar
        P::Mid,             // 3 inactive title bar
        P::Window,          // 4 menu
        P::Base,            // 5 window background
        P::WindowText,      // 6 window frame
        P::WindowText,      // 7 menu text
        P::Text,            // 8 window text
        P::HighlightedText, // 9 title bar text
        P::Button,          // 10 active border
        P::Button,          // 11 inactive border
        P::Dark,            // 12 application workspace
        P::Highlight,       // 13 selection
        P::HighlightedText, // 14 selected text
        P::Button,          // 15 button face
        P::Dark,            // 16 button shadow
        kTexteGrise,        // 17 greyed text
        P::ButtonText,      // 18 button text
        P::WindowText,      // 19 inactive title bar text
        P::Light,           // 20 button highlight
        P::Shadow,          // 21 3-D dark shadow
        P::Midlight,        // 22 3-D light
        P::ToolTipText,     // 23 tooltip text
        P::ToolTipBase,     // 24 tooltip background
        kAucune,            // 25 unused
        P::Link,            // 26 hot-tracked item
        P::Highlight,       // 27 active title gradient
        P::Mid,             // 28 inactive title gradient
        P::Highlight,       // 29 menu selection
        P::Window,          // 30 menu bar
    };
    if (index >= std::size(kRoles) || kRoles[index] == kAucune)
        return std::nullopt;
    if (kRoles[index] == kTexteGrise)
        return palette.color(P::Disabled, P::Text);
    return palette.color(P::Active, P::ColorRole(kRoles[index]));
}

// A stored colour number: red in the low byte, or a system colour 0x800000nn.
std::optional<QColor> CouleurDepuisNombre(qint64 nombre, const QPalette &palette)
{
    // The signed 32-bit form of a system colour.
    if (nombre < 0 && nombre >= std::numeric_limits<qint32>::min())
        nombre += qint64(1) << 32;
    if (nombre >= 0 && nombre <= 0xFFFFFF) {
        const auto rvb = quint32(nombre);
        return QColor(int(rvb & 0xFF), int((rvb >> 8) & 0xFF), int((rvb >> 16) & 0xFF));
    }
    if ((nombre & ~qint64(0xFF)) == 0x80000000)
        return CouleurSysteme(quint32(nombre & 0xFF), palette);
    return std::nullopt;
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

std::optional<QColor> LireCouleurOle(const QVariant &valeur)
{
    // System colours are the system's, whatever window holds the button.
    const QPalette palette = QApplication::palette();
    if (valeur.typeId() == QMetaType::QColor) {
        const QColor couleur = valeur.value<QColor>();
        if (couleur.isValid())
            return couleur;
        return std::nullopt;
    }
    if (valeur.typeId() == QMetaType::QString || valeur.typeId() == QMetaType::QByteArray) {
        // "&H80000012&", as windows store colours.
        static const QRegularExpression hexa(QStringLiteral("^\\s*&[Hh]([0-9A-Fa-f]{1,8})&?\\s*$"));
        const QRegularExpressionMatch m = hexa.match(valeur.toString());
        if (m.hasMatch())
            return CouleurDepuisNombre(qint64(m.captured(1).toULongLong(nullptr, 16)), palette);
    }
    if (!Pavonet::EstNumerique(valeur))
        return std::nullopt;
    const double nombre = Nombre(valeur);
    if (nombre != std::floor(nombre) || nombre < double(std::numeric_limits<qint32>::min()) ||
        nombre > double(std::numeric_limits<quint32>::max()))
        return std::nullopt;
    return CouleurDepuisNombre(qint64(nombre), palette);
}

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

    // Font, caption and colours come from the window and the object name until
    // they are set, as a form that does not give them expects.
    m_ForeColor = CouleurAmbiante();
    m_ForeHover = m_ForeColor;
    connect(this, &QObject::objectNameChanged, this, &Pavonet::SuivreNom);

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

// The window's text colour, which the button's palette inherits unless it is given its own.
// The window's text colour as an enabled control shows it: a button disabled while the
// window's colours change must not keep the greyed text once enabled again.
QColor Pavonet::CouleurAmbiante() const { return palette().color(QPalette::Active, QPalette::WindowText); }

void Pavonet::SuivreNom()
{
    if (m_CaptionDefinie || m_Caption == objectName())
        return;
    m_Caption = objectName();
    setText(m_Caption);
    MajToucheAcces();
    Redessiner(false);
    emit CaptionChanged();
}

void Pavonet::SuivreCouleurs()
{
    const QColor texte = m_ForeColorDefinie ? m_ForeColor : CouleurAmbiante();
    const QColor survol = m_ForeHoverDefinie ? m_ForeHover : texte;
    if (texte == m_ForeColor && survol == m_ForeHover)
        return;
    m_ForeColor = texte;
    m_ForeHover = survol;
    Redessiner(false);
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
    m_CaptionDefinie = true;
    m_Caption = texte;
    setText(texte);
    Redessiner(false);
    MajToucheAcces();
    emit CaptionChanged();
    emit ProprieteModifiee(kCleCaption);
}

void Pavonet::setForeColor(const QColor &couleur)
{
    m_ForeColorDefinie = true;
    m_ForeColor = couleur;
    if (!m_ForeHoverDefinie)
        m_ForeHover = couleur;
    Redessiner(false);
    emit ForeColorChanged();
    emit ProprieteModifiee(kCleForeColor);
}

void Pavonet::setForeHover(const QColor &couleur)
{
    m_ForeHoverDefinie = true;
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

std::optional<QVariant> Pavonet::ValeurDisposition(const QVariant &valeur)
{
    if (EstNumerique(valeur))
        return valeur;
    // On screen it is an edit, refused with the message; off screen a form or
    // a window is being built, and the value falls back to its default.
    if (isVisible()) {
        MessageNumerique(this);
        return std::nullopt;
    }
    qCWarning(lcPavonet) << "valeur non numérique" << valeur << "pour" << objectName()
                         << ": la valeur par défaut est prise";
    return QVariant();
}

void Pavonet::DefinirDisposition(Disposition quoi, const QVariant &valeur)
{
    const std::optional<QVariant> lue = ValeurDisposition(valeur);
    if (!lue)
        return;
    const QVariant &retenue = *lue;
    switch (quoi) {
    case Disposition::X:
        m_XPicture = retenue;
        PlacerImage();
        emit XPictureChanged();
        emit ProprieteModifiee(kCleXPicture);
        break;
    case Disposition::Y:
        m_YPicture = retenue;
        PlacerImage();
        emit YPictureChanged();
        emit ProprieteModifiee(kCleYPicture);
        break;
    case Disposition::W:
        m_WPicture = retenue;
        PlacerImage();
        emit WPictureChanged();
        emit ProprieteModifiee(kCleWPicture);
        break;
    case Disposition::H:
        m_HPicture = retenue;
        PlacerImage();
        emit HPictureChanged();
        emit ProprieteModifiee(kCleHPicture);
        break;
    }
}

void Pavonet::setXTexte(const QVariant &valeur)
{
    const std::optional<QVariant> lue = ValeurDisposition(valeur);
    if (!lue)
        return;
    m_XTexte = *lue;
    m_Blancs = Nombre(XTexte());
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
    QWidget::setFont(QFont());
    m_Caption = objectName();
    setText(m_Caption);
    MajToucheAcces();
    m_Enabled = true;
    QWidget::setEnabled(true);
    // The design colours: the window frame's for the text, black under the pointer.
    m_ForeColor = LireCouleurOle(kCadreFenetre).value_or(QColor(Qt::black));
    m_ForeHover = QColor(Qt::black);
    m_ForeColorDefinie = true;
    m_ForeHoverDefinie = true;
}

void Pavonet::ChargerProprietes(const SacProprietes &sac)
{
    const QFont policeAmbiante = parentWidget() ? parentWidget()->font() : QApplication::font();
    const QColor couleurAmbiante = CouleurAmbiante();

    m_Chargement = true;

    const QVariant enabled = sac.lire(kCleEnabled, true);
    const std::optional<bool> actif = LireBooleen(enabled);
    if (!actif)
        Illisible(kCleEnabled, enabled);
    m_Enabled = actif.value_or(true);

    // Without a font of its own the button keeps following its window's.
    const QVariant font = sac.lire(kCleFont, policeAmbiante);
    const std::optional<QFont> police = LirePolice(font);
    if (!police)
        Illisible(kCleFont, font);
    QWidget::setFont(police && sac.contient(kCleFont) ? *police : QFont());

    m_CaptionDefinie = sac.contient(kCleCaption);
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

    // Colours not in the bag follow the window's text colour, and the hover colour the text colour.
    const QVariant foreColor = sac.lire(kCleForeColor, couleurAmbiante);
    const std::optional<QColor> texte = LireCouleurOle(foreColor);
    if (!texte)
        Illisible(kCleForeColor, foreColor);
    m_ForeColor = texte.value_or(couleurAmbiante);
    m_ForeColorDefinie = texte && sac.contient(kCleForeColor);

    const QVariant foreHover = sac.lire(kCleForeHover, m_ForeColor);
    const std::optional<QColor> survol = LireCouleurOle(foreHover);
    if (!survol)
        Illisible(kCleForeHover, foreHover);
    m_ForeHover = survol.value_or(m_ForeColor);
    m_ForeHoverDefinie = survol && sac.contient(kCleForeHover);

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
