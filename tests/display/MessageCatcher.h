#pragma once

#include "MessageBox.h"

#include <string>
#include <vector>

class QWidget;

// Collects the message boxes shown while it lives instead of showing them.
class CMessageCatcher {
public:
    struct CMessage {
        QWidget* owner;
        std::string text;
        std::string caption;
    };

    CMessageCatcher()
    {
        SetMessageBoxSink([this](QWidget* owner, const std::string& text, const std::string& caption) {
            m_messages.push_back({owner, text, caption});
        });
    }
    ~CMessageCatcher() { SetMessageBoxSink({}); }

    std::vector<CMessage> m_messages;
};
