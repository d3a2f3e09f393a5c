#pragma once

// Pavonet: the picture push button of the Tessaro library, with its saved
// properties and the factory that makes a control from its class identifier.

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPair>
#include <QPixmap>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <utility>

#if defined(PAVONET_BIBLIOTHEQUE)
#define PAVONET_EXPORT Q_DECL_EXPORT
#else
#define PAVONET_EXPORT Q_DECL_IMPORT
#endif

namespace Tessaro {

// Class identifier under which the program's windows ask for the button. Qt
// Designer, QUiLoader and uic know it by its C++ class name, "Tessaro::Pavonet".
inline constexpr char kIdentifiantPavonet[] = "Tessaro.Pavonet";

// Creates the control named by its class identifier (case ignored), as a new
// instance of that name; nullptr for an identifier the library does not know.
PAVONET_EXPORT QWidget *CreerControle(const QString &identifiant, QWidget *parent = nullptr,
                                      const QString &nom = QString());

// A colour as stored windows keep it: a QColor, a number with red in the low
// byte, or a system colour 0x800000nn (also written "&H800000nn&", or as the
// negative 32-bit number), taken from the application's palette. Nothing for
// anything else.
PAVONET_EXPORT std::optional<QColor> LireCouleurOle(const QVariant &valeur);

// The saved properties of one control: a key/value store whose keys are found
// without regard to case and kept in the order they were first written.
class PAVONET_EXPORT SacProprietes {
public:
    SacProprietes() = default;
    SacProprietes(std::initializer_list<std::pair<QString, QVariant>> valeurs);

    // The stored value, or defaut when the bag holds nothing under the key.
    QVariant lire(const QString &cle, const QVariant &defaut = QVariant()) const;
    // Stores the value; a value equal to defaut (or no value) is not kept, so
    // that the next read falls back to that default.
    void ecrire(const QString &cle, const QVariant &valeur, const QVariant &defaut = QVariant());

    bool contient(const QString &cle) const;
    void retirer(const QString &cle);
    QStringList cles() const;
    bool estVide() const { return m_entrees.isEmpty(); }
    const QList<QPair<QString, QVariant>> &entrees() const { return m_entrees; }

private:
    qsizetype indice(const QString &cle) const;

    QList<QPair<QString, QVariant>> m_entrees;
};

// A push button that shows a small picture and a caption in a fixed
// blue-framed look (normal, hover, focus, pressed and disabled faces).
//
// Windows handle `Click`; it is raised by a left click, by Enter or Space
// released on the focused button, by the access key, and by click() (which is
// what accessibility tools press). Caption is also the button's text(), so it
// is the accessible name.
//
// A button made by `new Pavonet(parent)` (uic, QUiLoader, Qt Designer) starts
// as a load from an empty property bag would leave it: caption = its object
// name, font and text colour of its window, hover colour = text colour, 16
// blanks before the caption. Each follows its source until it is set.
class PAVONET_EXPORT Pavonet : public QAbstractButton {
    Q_OBJECT
    Q_CLASSINFO("ProgID", "Tessaro.Pavonet")
    Q_CLASSINFO("CLSID", "{64946CBB-CC73-4BB3-9AF5-A98941028018}")
    Q_CLASSINFO("LIBID", "{8A29E76A-16A2-4C4D-BD20-ECC61FA8ED3A}")

    Q_PROPERTY(bool Enabled READ Enabled WRITE setEnabled NOTIFY EnabledChanged)
    Q_PROPERTY(QFont Font READ Font WRITE setFont NOTIFY FontChanged)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption NOTIFY CaptionChanged)
    Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor NOTIFY ForeColorChanged)
    Q_PROPERTY(QColor ForeHover READ ForeHover WRITE setForeHover NOTIFY ForeHoverChanged)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture NOTIFY PictureChanged)
    Q_PROPERTY(QVariant XPicture READ XPicture WRITE setXPicture NOTIFY XPictureChanged)
    Q_PROPERTY(QVariant YPicture READ YPicture WRITE setYPicture NOTIFY YPictureChanged)
    Q_PROPERTY(QVariant WPicture READ WPicture WRITE setWPicture NOTIFY WPictureChanged)
    Q_PROPERTY(QVariant HPicture READ HPicture WRITE setHPicture NOTIFY HPictureChanged)
    Q_PROPERTY(QVariant XTexte READ XTexte WRITE setXTexte NOTIFY XTexteChanged)
    // The inherited text is the caption, and the shortcut its access key.
    Q_PROPERTY(QString text READ text WRITE setCaption DESIGNABLE false STORED false)
    Q_PROPERTY(QKeySequence shortcut READ shortcut DESIGNABLE false STORED false)
    // Inherited properties the button does not draw or use: kept off Designer's sheet.
    Q_PROPERTY(QIcon icon READ icon WRITE setIcon DESIGNABLE false)
    Q_PROPERTY(QSize iconSize READ iconSize WRITE setIconSize DESIGNABLE false)
    Q_PROPERTY(bool checkable READ isCheckable WRITE setCheckable DESIGNABLE false)
    Q_PROPERTY(bool checked READ isChecked WRITE setChecked DESIGNABLE false)
    Q_PROPERTY(bool autoRepeat READ autoRepeat WRITE setAutoRepeat DESIGNABLE false)
    Q_PROPERTY(bool autoExclusive READ autoExclusive WRITE setAutoExclusive DESIGNABLE false)
    Q_PROPERTY(int autoRepeatDelay READ autoRepeatDelay WRITE setAutoRepeatDelay DESIGNABLE false)
    Q_PROPERTY(int autoRepeatInterval READ autoRepeatInterval WRITE setAutoRepeatInterval DESIGNABLE false)

public:
    explicit Pavonet(QWidget *parent = nullptr);
    ~Pavonet() override;

    bool Enabled() const { return m_Enabled; }
    // Also enables or disables the widget; QWidget::setEnabled() keeps Enabled in step too.
    void setEnabled(bool valeur);

    QFont Font() const { return font(); }
    void setFont(const QFont &police);

    QString Caption() const { return m_Caption; }
    void setCaption(const QString &texte);

    QColor ForeColor() const { return m_ForeColor; }
    void setForeColor(const QColor &couleur);

    // Caption colour under the pointer; shows at the next hover.
    QColor ForeHover() const { return m_ForeHover; }
    void setForeHover(const QColor &couleur);

    QPixmap Picture() const { return m_Picture; }
    void setPicture(const QPixmap &image);

    // Picture place and size in pixels of the button, and the number of blanks
    // before the caption. Each keeps the value as given (a number or a numeric
    // text) and reads back 8, 8, 33, 33 and 16 while unset. A value that is
    // not numeric is refused: with a message while the button is on screen
    // (an edit), else with a warning, the property going back to its default
    // (a form or a window being built must not stop on a modal box).
    QVariant XPicture() const;
    void setXPicture(const QVariant &valeur);
    QVariant YPicture() const;
    void setYPicture(const QVariant &valeur);
    QVariant WPicture() const;
    void setWPicture(const QVariant &valeur);
    QVariant HPicture() const;
    void setHPicture(const QVariant &valeur);
    QVariant XTexte() const;
    void setXTexte(const QVariant &valeur);

    // A new instance: enabled, in the font of the window that holds it, with
    // its object name as caption, the window-frame colour as text colour and
    // black as hover colour.
    void InitialiserNouveau();
    // Loads the saved properties; a key missing from the bag takes its default
    // and an unreadable value is skipped without stopping the rest.
    void ChargerProprietes(const SacProprietes &sac);
    // Saves the properties; values equal to their default are left out.
    void EnregistrerProprietes(SacProprietes &sac) const;

    QSize sizeHint() const override;

    // True for a text or a number that reads as a number ("4", " -5 ", "2.5").
    static bool EstNumerique(const QVariant &valeur);

signals:
    void Click();
    void MouseDown(qint16 Button, qint16 Shift, float X, float Y);
    void MouseMove(qint16 Button, qint16 Shift, float X, float Y);
    void MouseUp(qint16 Button, qint16 Shift, float X, float Y);
    void KeyPress(qint16 KeyAscii);
    void KeyDown(qint16 KeyCode, qint16 Shift);
    void KeyUp(qint16 KeyCode, qint16 Shift);
    void MouseOver();
    void MouseOut();

    // A property was put; cle is its key in the saved properties ("Image" for Picture).
    void ProprieteModifiee(const QString &cle);
    void EnabledChanged();
    void FontChanged();
    void CaptionChanged();
    void ForeColorChanged();
    void ForeHoverChanged();
    void PictureChanged();
    void XPictureChanged();
    void YPictureChanged();
    void WPictureChanged();
    void HPictureChanged();
    void XTexteChanged();

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void changeEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void keyReleaseEvent(QKeyEvent *e) override;

private:
    enum class Disposition { X, Y, W, H };

    // Drawing: one entry that runs the faces, the highlights, the frame, the
    // caption and the window region in that order.
    void Redessiner(bool enfonce);
    void PreparerSurface(QPainter &p);
    void DessinerFond(QPainter &p);
    void DessinerEnfonce(QPainter &p);
    void DessinerDesactive(QPainter &p);
    void DessinerSurvol(QPainter &p);
    void DessinerFocus(QPainter &p);
    void DessinerCadre(QPainter &p);
    void EcrireTexte(QPainter &p);
    void ArrondirCoins();

    // Input.
    bool SourisDessus(const QPoint &position) const;
    bool SurImage(const QPoint &position) const;
    bool DansFenetre(const QPoint &position) const;
    void Presser(qint16 bouton, qint16 shift, const QPointF &position);
    void Cliquer();
    void FinSurvol();
    void MajToucheAcces();

    void DefinirDisposition(Disposition quoi, const QVariant &valeur);
    // The value a layout put keeps; nothing when it is refused.
    std::optional<QVariant> ValeurDisposition(const QVariant &valeur);
    void PlacerImage();
    void LireZone();
    // The caption, text and hover colours that follow their source while unset.
    void SuivreNom();
    void SuivreCouleurs();
    QColor CouleurAmbiante() const;

    bool m_Enabled = true;
    QString m_Caption;
    QColor m_ForeColor;
    QColor m_ForeHover;
    QPixmap m_Picture;
    QVariant m_XPicture;
    QVariant m_YPicture;
    QVariant m_WPicture;
    QVariant m_HPicture;
    QVariant m_XTexte;
    double m_Blancs = 16; // what XTexte reads while unset
    QRect m_Img;
    bool m_CaptionDefinie = false;   // else the caption follows the object name
    bool m_ForeColorDefinie = false; // else the text colour follows the window's
    bool m_ForeHoverDefinie = false; // else the hover colour follows the text colour

    bool m_Survol = false;
    qint16 m_Verrou = 0;
    bool m_SurvolSuivi = false; // the hover was started by a plain entry and waits for the pointer to go
    bool m_Focus = false;
    qint16 m_Bouton = 0;
    qint16 m_Touche = 0;
    bool m_PresseSurImage = false;   // the picture holds the press under way
    bool m_PresseSurSurface = false; // the surface holds the press under way
    bool m_ApresDoubleClic = false;  // the release of a double click makes no click
    bool m_Chargement = false;       // no redraw until the properties are all loaded

    QRect m_Zone;
    int m_Gauche = 0;
    int m_Haut = 0;
    int m_Droite = -1;
    int m_Bas = 0;
    int m_Largeur = 0;
    int m_Hauteur = 0;
    QImage m_Image; // the persistent image the window is painted from
};

} // namespace Tessaro
