// The port the program was built against (`make build SERVICE_PORT=...`), where the benches start
// the stand-in: ORVANTA_SERVICE_PORT or SERVICE_PORT, else the development build's 8731.
export const servicePort = Number(process.env.ORVANTA_SERVICE_PORT ?? process.env.SERVICE_PORT ?? 8731);
