#pragma once
#include <QWidget>

class QLabel;
class QToolButton;

namespace forms {

class DataControl;

// The navigation bar of a data control: first, previous, its caption, next, last.
class NavigacioSav : public QWidget {
    Q_OBJECT

public:
    explicit NavigacioSav(QWidget* parent = nullptr);
    void setControl(DataControl* control);
    void setCaption(const QString& caption);
    QString caption() const;

private:
    DataControl* m_control = nullptr;
    QLabel* m_caption;
};

} // namespace forms
