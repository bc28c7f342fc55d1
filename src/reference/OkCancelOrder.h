#pragma once
// Puts an OK/Cancel pair in the platform's order: the form places OK left of Cancel; where the
// style puts Cancel first, the two swap places.

class QPushButton;

void arrangeOkCancel(QPushButton* ok, QPushButton* cancel);
