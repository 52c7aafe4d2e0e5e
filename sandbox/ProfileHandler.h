#pragma once

class Accounts;
class FacePictures;
class RestApi;

// The signed-in player's profile and what the app reports about itself (device, referrer,
// first-deposit acknowledgement).
class ProfileHandler {
public:
    ProfileHandler(Accounts& accounts, FacePictures& faces);
    void install(RestApi& api);

private:
    Accounts& _accounts;
    FacePictures& _faces;
};
