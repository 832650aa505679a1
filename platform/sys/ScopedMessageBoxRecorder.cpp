/*
 * Installs itself as the process's message box responder and beep listener for as long as it
 * lives, keeping whatever was installed before and putting it back in the destructor. Each box is
 * recorded and answered from the queue first, then from the fixed answer, then from the box's
 * default button; each beep type is only recorded.
 */
#include "platform/sys/ScopedMessageBoxRecorder.h"

#include <utility>

namespace vx
{
ScopedMessageBoxRecorder::ScopedMessageBoxRecorder()
{
    Install();
}

ScopedMessageBoxRecorder::ScopedMessageBoxRecorder(int answer)
    : m_fixedAnswer(answer)
{
    Install();
}

ScopedMessageBoxRecorder::ScopedMessageBoxRecorder(std::deque<int> answers)
    : m_answers(std::move(answers))
{
    Install();
}

ScopedMessageBoxRecorder::~ScopedMessageBoxRecorder()
{
    SetMessageBoxResponder(std::move(m_previousResponder));
    SetMessageBeepListener(std::move(m_previousBeepListener));
}

void ScopedMessageBoxRecorder::Install()
{
    // Both lambdas capture this, so the recorder has to stay at one address while installed;
    // copying is deleted for that reason.
    m_previousResponder = SetMessageBoxResponder([this](const MessageBoxRecord& box) { return Answer(box); });
    m_previousBeepListener = SetMessageBeepListener([this](UINT type) { m_beeps.push_back(type); });
}

int ScopedMessageBoxRecorder::Answer(const MessageBoxRecord& box)
{
    m_boxes.push_back(box);
    if (!m_answers.empty()) {
        int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // With the queue {IDNO} and fixed answer IDOK, the first box gets IDNO and every later one
    // IDOK; with no fixed answer, MessageBoxDefaultAnswer picks from the style.
    return m_fixedAnswer != 0 ? m_fixedAnswer : MessageBoxDefaultAnswer(box.style);
}

void ScopedMessageBoxRecorder::SetAnswer(int answer)
{
    m_fixedAnswer = answer;
}

void ScopedMessageBoxRecorder::QueueAnswer(int answer)
{
    m_answers.push_back(answer);
}

const MessageBoxRecord& ScopedMessageBoxRecorder::Last() const
{
    static const MessageBoxRecord none;
    // A function-local static, so the reference stays valid after Clear empties the vector.
    return m_boxes.empty() ? none : m_boxes.back();
}

void ScopedMessageBoxRecorder::Clear()
{
    m_boxes.clear();
    m_beeps.clear();
}
}
