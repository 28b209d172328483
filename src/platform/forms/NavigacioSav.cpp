#include "platform/forms/NavigacioSav.h"
#include "platform/forms/DataControl.h"
#include "platform/forms/RendszerSzinek.h"
#include "platform/forms/Vedelem.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

namespace forms {

NavigacioSav::NavigacioSav(QWidget* parent) : QWidget(parent), m_caption(new QLabel(this))
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto button = [this, layout](const char* name, const QString& text, const QString& tip, auto action) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        b->setToolTip(tip);
        b->setAutoRaise(true);
        parancs(b, &QToolButton::clicked, this, [this, action] {
            if (m_control && m_control->isOpen())
                action(*m_control);
        });
        layout->addWidget(b);
    };
    button("elso", QStringLiteral("|◀"), QStringLiteral("Első"), [](DataControl& c) { c.moveFirst(); });
    button("elozo", QStringLiteral("◀"), QStringLiteral("Előző"), [](DataControl& c) { c.movePrevious(); });
    m_caption->setObjectName(QStringLiteral("felirat"));
    // The caption starts at the left, as the old data control drew it: the
    // blanks a caption begins with push it to where its window wants it
    // (and keep it off the frame).
    m_caption->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_caption->setIndent(0);
    m_caption->setFrameShape(QFrame::StyledPanel);
    layout->addWidget(m_caption, 1);
    button("kovetkezo", QStringLiteral("▶"), QStringLiteral("Következő"), [](DataControl& c) { c.moveNext(); });
    button("utolso", QStringLiteral("▶|"), QStringLiteral("Utolsó"), [](DataControl& c) { c.moveLast(); });
    // The bar paints its own ground in the system's colours, as a menu bar
    // does: on a window's dark ground its black caption could not be read.
    rendszerSzinek(*this);
    setAutoFillBackground(true);
}

void NavigacioSav::setControl(DataControl* control)
{
    m_control = control;
}

void NavigacioSav::setCaption(const QString& caption)
{
    m_caption->setText(caption);
}

QString NavigacioSav::caption() const
{
    return m_caption->text();
}

} // namespace forms
