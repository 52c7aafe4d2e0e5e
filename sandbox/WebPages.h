#pragma once

class HttpRouter;

// The service's public pages: privacy policy, terms, refund policy, contact and about.
class WebPages {
public:
    static void install(HttpRouter& router);
};
