#pragma once
// Where pages are shared: the web exchange's FTP server, on its anonymous
// login. Settings of olmanda.ini [Program]; each key falls back to its default
// when missing or empty.
//
//   ExchangeHost    FTP server of the exchange          ftp.verbeno.example
//   ExchangePort    its port                            21
//   ExchangeFolder  folder below the login folder       (the login folder)
//   ExchangeEmail   e-mail sent as the anonymous password  athlete@verbeno.example
//   ExchangeWeb     the exchange's web site, browsed for   http://www.verbeno.example
//                   shared workouts and recipes

#include <QString>

struct ExchangeSettings {
    QString host;
    int port = 21;
    QString folder;
    QString email;
    QString web;
};

constexpr const char* DefaultExchangeWeb = "http://www.verbeno.example";

ExchangeSettings ReadExchangeSettings();
void WriteExchangeSettings(const ExchangeSettings& settings);
