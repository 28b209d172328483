/*
 * Plays the user in a test: steps are queued first, and each prompt the program raises then takes
 * the step at the front and is answered from it. The show functions record the prompt in m_shown
 * before they call next(), so a prompt that fails to match is still listed. next() does the
 * matching and collects mismatches in m_errors without stopping the run, so a test has to look at
 * done() or errors() at the end.
 */
#include "ScriptedPrompts.h"

#include "platform/desktop/Services.h"

namespace testing {

namespace {
const char* kindName(ScriptedPrompts::Kind k)
{
    switch (k) {
    case ScriptedPrompts::Kind::Message: return "message";
    case ScriptedPrompts::Kind::Question: return "question";
    case ScriptedPrompts::Kind::Input: return "input";
    case ScriptedPrompts::Kind::SaveFile: return "save file";
    }
    return "?";
}
} // namespace

ScriptedPrompts::ScriptedPrompts()
{
    desktop::Services::setPrompts(this);
}

ScriptedPrompts::~ScriptedPrompts()
{
    // Sets null, not the prompts that were there before, so two of these objects must not be
    // nested.
    desktop::Services::setPrompts(nullptr);
}

ScriptedPrompts& ScriptedPrompts::expectMessage()
{
    m_script.append({Kind::Message});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::answer(Answer a)
{
    m_script.append({Kind::Question, a});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::type(const QString& text)
{
    m_script.append({Kind::Input, Answer::Ok, text});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::cancelInput()
{
    // showInput() hands on the text alone, so the missing text is what tells the caller of a
    // cancel.
    m_script.append({Kind::Input, Answer::Cancel, std::nullopt});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::saveAs(const QString& path)
{
    m_script.append({Kind::SaveFile, Answer::Ok, path});
    return *this;
}

ScriptedPrompts& ScriptedPrompts::meanwhile(std::function<void()> f)
{
    // Belongs to the step queued just before; with an empty script there is none, and f is
    // dropped.
    if (!m_script.isEmpty())
        m_script.last().meanwhile = std::move(f);
    return *this;
}

std::optional<ScriptedPrompts::Step> ScriptedPrompts::next(Kind kind, const QString& text)
{
    if (m_script.isEmpty()) {
        m_errors.append(QStringLiteral("unexpected %1: %2").arg(QString::fromLatin1(kindName(kind)), text));
        return std::nullopt;
    }
    // The step is used up even when its kind is wrong. With a question and an input scripted, a
    // message takes the question step and logs an error, and the next prompt meets the input step.
    const Step s = m_script.takeFirst();
    if (s.kind != kind) {
        m_errors.append(QStringLiteral("expected %1, got %2: %3")
                            .arg(QString::fromLatin1(kindName(s.kind)), QString::fromLatin1(kindName(kind)), text));
        return std::nullopt;
    }
    // The step has already left the queue, so a prompt raised inside this call is matched with the
    // following one.
    if (s.meanwhile)
        s.meanwhile();
    return s;
}

void ScriptedPrompts::showMessage(const QString& text, const QString& title, Icon icon)
{
    m_shown.append({Kind::Message, text, title, icon});
    next(Kind::Message, text);
}

desktop::Prompts::Answer ScriptedPrompts::showQuestion(const QString& text, const QString& title, Buttons, Icon icon)
{
    m_shown.append({Kind::Question, text, title, icon});
    const auto s = next(Kind::Question, text);
    // An unexpected question is answered with Cancel so that the program can go on.
    return s ? s->answer : Answer::Cancel;
}

std::optional<QString> ScriptedPrompts::showInput(const QString& prompt, const QString& title, const QString&)
{
    m_shown.append({Kind::Input, prompt, title, Icon::None});
    const auto s = next(Kind::Input, prompt);
    return s ? s->text : std::nullopt;
}

std::optional<QString> ScriptedPrompts::showSaveFileName(const QString& title, const QString& suggested, const QString&)
{
    m_shown.append({Kind::SaveFile, suggested, title, Icon::None});
    const auto s = next(Kind::SaveFile, suggested);
    return s ? s->text : std::nullopt;
}

void ScriptedPrompts::openWorkMet(const QString& what, const QStringList& work)
{
    m_errors.append(QStringLiteral("shown while open (%1): %2").arg(work.join(QStringLiteral("; ")), what));
}

QStringList ScriptedPrompts::texts() const
{
    QStringList out;
    for (const Shown& s : m_shown)
        out.append(s.text);
    return out;
}

QString ScriptedPrompts::report() const
{
    QStringList lines = m_errors;
    for (const Step& s : m_script)
        lines.append(QStringLiteral("unused %1").arg(QString::fromLatin1(kindName(s.kind))));
    lines.append(QStringLiteral("shown: ") + texts().join(QStringLiteral(" | ")));
    return lines.join(QLatin1Char('\n'));
}

} // namespace testing
