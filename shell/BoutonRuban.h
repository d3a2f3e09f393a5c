#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A ribbon button: pressed state in Value, one picture per state, pointer enter and
// leave signals. Used for the frame buttons, the tabs and the pages' hidden buttons.
class BoutonRuban : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(bool Value READ Value WRITE setValue)
public:
    explicit BoutonRuban(QWidget *parent = nullptr);

    bool Value() const { return m_valeur; }
    void setValue(bool valeur);
    QString Tag() const { return m_tag; }
    void setTag(const QString &tag) { m_tag = tag; }

    void setPicture(const QPixmap &p);
    void setPictureDisabled(const QPixmap &p);
    void setPictureDn(const QPixmap &p);
    void setPictureDnDisabled(const QPixmap &p);
    QPixmap Picture() const { return m_normal; }
    QPixmap PictureDisabled() const { return m_inactif; }
    QPixmap PictureDn() const { return m_enfonce; }
    QPixmap PictureDnDisabled() const { return m_enfonceInactif; }

    QSize sizeHint() const override;

signals:
    void entree();
    void sortie();

protected:
    void paintEvent(QPaintEvent *evenement) override;
    void enterEvent(QEnterEvent *evenement) override;
    void leaveEvent(QEvent *evenement) override;
    void nextCheckState() override;

private:
    bool m_valeur = false;
    QString m_tag;
    QPixmap m_normal, m_inactif, m_enfonce, m_enfonceInactif;
};
