// Events: EVENT_CUSTOM_ID lines.
