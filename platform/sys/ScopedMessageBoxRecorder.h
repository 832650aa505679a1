#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "platform/sys/MessageBox.h"

namespace vx
{
// Records every box (and beep) shown while it lives and answers each box:
// from the queue of answers while it lasts, then with the fixed answer, or
// with the box's default button when no fixed answer is given. Restores the
// previous responder and beep listener when it goes.
class VXHOST_API ScopedMessageBoxRecorder
{
public:
    // Answer every box with its default button.
    ScopedMessageBoxRecorder();
    // Answer every box with `answer` (IDOK, IDYES, ...).
    explicit ScopedMessageBoxRecorder(int answer);
    // Answer the boxes with these answers in turn, then with the default button.
    explicit ScopedMessageBoxRecorder(std::deque<int> answers);
    ~ScopedMessageBoxRecorder();

    ScopedMessageBoxRecorder(const ScopedMessageBoxRecorder&) = delete;
    ScopedMessageBoxRecorder& operator=(const ScopedMessageBoxRecorder&) = delete;

    void SetAnswer(int answer);
    void QueueAnswer(int answer);

    const std::vector<MessageBoxRecord>& Boxes() const { return m_boxes; }
    std::size_t Count() const { return m_boxes.size(); }
    // The last box shown; an empty record when none was.
    const MessageBoxRecord& Last() const;
    const std::vector<UINT>& Beeps() const { return m_beeps; }
    void Clear();

private:
    void Install();
    int Answer(const MessageBoxRecord& box);

    std::vector<MessageBoxRecord> m_boxes;
    std::vector<UINT> m_beeps;
    std::deque<int> m_answers;
    int m_fixedAnswer = 0;   // 0: the default button of each box
    MessageBoxResponder m_previousResponder;
    MessageBeepListener m_previousBeepListener;
};

}
