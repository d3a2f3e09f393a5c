#include "PavonetDesigner.h"

#include "Pavonet.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

PavonetDesigner::PavonetDesigner(QObject *parent) : QObject(parent) {}

// Designer, QUiLoader and uic need the C++ class: Designer compares it with the
// widget it gets, and uic writes it into the generated code.
QString PavonetDesigner::name() const { return QLatin1String(Tessaro::Pavonet::staticMetaObject.className()); }

QString PavonetDesigner::group() const { return QStringLiteral("Tessaro"); }

QString PavonetDesigner::toolTip() const { return QStringLiteral("Pavonet"); }

QString PavonetDesigner::whatsThis() const { return QStringLiteral("Bouton à image et légende, cadre bleu."); }

QString PavonetDesigner::includeFile() const { return QStringLiteral("Pavonet.h"); }

QIcon PavonetDesigner::icon() const
{
    // A tiny blue-framed button for the widget box, 16 x 15.
    QPixmap image(16, 15);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.fillRect(1, 1, 14, 13, QColor(236, 235, 230));
    p.setPen(QColor(0, 60, 116));
    p.drawRect(0, 0, 15, 14);
    p.fillRect(3, 4, 5, 5, QColor(229, 151, 0));
    p.fillRect(9, 6, 4, 1, QColor(0, 60, 116));
    return QIcon(image);
}

bool PavonetDesigner::isContainer() const { return false; }

QString PavonetDesigner::domXml() const
{
    return QStringLiteral(R"(<ui language="c++">
 <widget class="Tessaro::Pavonet" name="pavonet">
  <property name="geometry">
   <rect><x>0</x><y>0</y><width>79</width><height>51</height></rect>
  </property>
 </widget>
 <customwidgets>
  <customwidget>
   <class>Tessaro::Pavonet</class>
   <extends>QAbstractButton</extends>
   <header>Pavonet.h</header>
  </customwidget>
 </customwidgets>
</ui>
)");
}

// A button of a form starts as a load with no stored value leaves it; the
// form's properties are then put one by one.
QWidget *PavonetDesigner::createWidget(QWidget *parent) { return new Tessaro::Pavonet(parent); }
