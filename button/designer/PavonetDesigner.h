/*
 * Describes one custom widget to Qt's form tools: the metadata lets the plugin loader recognise
 * the class, the text, icon and XML methods say how the widget is listed and declared, and
 * createWidget builds the live button.
 */
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Offers the picture button to Qt Designer and QUiLoader under its C++ class name.
class PavonetDesigner : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    explicit PavonetDesigner(QObject *parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QString domXml() const override;
    QWidget *createWidget(QWidget *parent) override;
};
