/*
 * Switches a list between its full and its in-stock source and then tries to return to the row the
 * user was on. The name that identifies that row is kept by the caller between runs, so it
 * survives a switch in either direction.
 */
#include "common/KeszletSzuro.h"

#include "platform/db/DbError.h"
#include "platform/desktop/Services.h"
#include "platform/forms/DataControl.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace polvex {

const db::Source& KeszletSzuroForras(const KeszletSzuroTag& tag, const QCheckBox& doboz)
{
    return doboz.isChecked() ? tag.keszleten : tag.teljes;
}

void KeszletSzuro(const KeszletSzuroTag& tag, QCheckBox& doboz, const QLineEdit& nevDoboz, forms::DataControl& lista,
                  QString& megjegyzettNev)
{
    if (!lista.isOpen())
        return;
    try {
        // The name must be read before the source changes, because reopening the list also changes
        // what the bound name box shows.
        if (doboz.isChecked() && lista.rs().recordCount() > 0) {
            // What the name box shows, as the user sees it.
            megjegyzettNev = lista.rs().hasCurrentRow() ? nevDoboz.text() : QString();
            if (!lista.setSource(tag.keszleten))
                return;
            if (lista.rs().recordCount() == 0) {
                // Unticked by code: the handler runs again, over the full list.
                {
                    // With the signal blocked, the handler runs again only through the direct call
                    // below. The box is unticked by then, so that run takes the full-source branch
                    // and cannot come back here.
                    const QSignalBlocker csend(doboz);
                    doboz.setChecked(false);
                }
                KeszletSzuro(tag, doboz, nevDoboz, lista, megjegyzettNev);
                return;
            }
            lista.moveFirst();
        } else if (!lista.setSource(tag.teljes)) {
            return;
        }
    } catch (const db::DbError&) {
        return;
    }
    if (megjegyzettNev.isEmpty() || lista.rs().recordCount() == 0)
        return;
    if (lista.find(db::Criteria::equals(tag.nevOszlop, megjegyzettNev), forms::DataControl::Find::First)
        != forms::DataControl::FindResult::Found) {
        desktop::Services::prompts().beep();
        lista.moveFirst();
    }
}

} // namespace polvex
