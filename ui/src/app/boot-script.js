(function () {
  var root = document.documentElement;
  function cookie(name) {
    var match = document.cookie.match(new RegExp("(?:^|;\\s*)" + name + "=([^;]*)"));
    return match ? decodeURIComponent(match[1]) : null;
  }
  function isLocale(value) {
    return value === "en" || value === "az" || value === "ru";
  }
  try {
    var pref = localStorage.getItem("orvanta-theme");
    if (pref !== "light" && pref !== "dark" && pref !== "system") {
      pref = cookie("app_theme");
      if (pref === null) pref = "system";
    }
    var theme =
      pref === "dark" || (pref !== "light" && matchMedia("(prefers-color-scheme: dark)").matches) ? "dark" : "light";
    root.setAttribute("data-theme", theme);
    root.style.colorScheme = theme;
  } catch (e) {}
  try {
    var lang = cookie("app_locale");
    if (!isLocale(lang)) lang = localStorage.getItem("orvanta-locale");
    if (isLocale(lang)) {
      root.lang = lang;
      try {
        localStorage.setItem("orvanta-locale", lang);
      } catch (e) {}
    }
  } catch (e) {}
})();
