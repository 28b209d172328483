/*
 * Tells the user that the function captioned felirat is unavailable, clearing the busy state
 * before the message is shown.
 */
#include "common/NemElerheto.h"

#include "platform/desktop/Services.h"

namespace polvex {

void NemElerhetoUzenet(const QString& felirat)
{
    auto& prompts = desktop::Services::prompts();
    prompts.setBusy(false);
    prompts.message(QStringLiteral("A(z) „%1” funkció ebben a változatban még nem érhető el.").arg(felirat),
                    QStringLiteral("FIGYELEM!"), desktop::Prompts::Icon::Information);
}

} // namespace polvex
