#pragma once
/// What each platform's login channel sends in place of a user name and password.

class YkSocketBuffer;

void writePlatformRegistration(YkSocketBuffer* request);
void writePlatformLogin(YkSocketBuffer* request);

/// The fields that open both a registration and a login: language, device and login channel.
void writeClientIdentity(YkSocketBuffer* request);
