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
        SetMessageBoxSink([this](const CMessageBoxRequest& request) {
            m_messages.push_back({request.owner, request.text, request.caption});
            return ANSWER_OK;
        });
    }
    ~CMessageCatcher() { SetMessageBoxSink({}); }

    std::vector<CMessage> m_messages;
};
